#pragma once

#include <string>
#include <thread>

namespace velmora::sandbox {

class Module;

/// Tells the module the player's balances whenever they change on the backend, which it asks from its own thread.
class BalanceWatcher {
public:
    BalanceWatcher(Module& module, const std::string& url, const std::string& token);

private:
    std::jthread _thread;
};

} // namespace velmora::sandbox
