#pragma once

#include "host/headless_phone.h"
#include "sandbox/backend/server.h"
#include "support/temporary_folder.h"

#include <string>

namespace velmora::bench {

/// The sandbox's backend with the demo content, on loopback, with a data folder of its own.
class DemoBackend {
public:
    DemoBackend();
    sandbox::Server& Server() { return _server; }

private:
    TemporaryFolder _data;
    sandbox::Server _server;
};

/// A phone in this process that shows one player's own gallery as a visitor sees it. Its module is this process's one
/// module while it lives.
class DemoRoom {
public:
    static constexpr sandbox::Screen Size{1280, 720};

    /// Throws when the gallery does not open.
    DemoRoom(sandbox::Server& backend, const std::string& owner);

    sandbox::HeadlessPhone& Phone() { return _phone; }
    /// Draws frames until the picture has not changed for half a second; false when it still changes after ten.
    bool Settle();

private:
    TemporaryFolder _data;
    sandbox::HeadlessPhone _phone;
};

} // namespace velmora::bench
