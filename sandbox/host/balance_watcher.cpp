/*
 * Asks the backend for the player's balances about once a second on its own thread and posts each
 * changed one to the module, which must outlive the watcher because the thread keeps a reference
 * to it.
 */
#include "host/balance_watcher.h"

#include "host/messages.h"
#include "host/module.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <condition_variable>

namespace velmora::sandbox {
namespace {

constexpr std::chrono::seconds kPeriod{1};

void Watch(std::stop_token stop, Module& module, const std::string& url, const std::string& token) {
    struct Balance {
        const char* Key;
        std::string (*Message)(double);
        nlohmann::json Reported;
    };
    Balance balances[]{{"velmorasTotal", VelmorasMessage}, {"goldVelmorasTotal", GoldVelmorasMessage}};

    httplib::Client client(url);
    client.set_bearer_token_auth(token);
    client.set_connection_timeout(kPeriod);
    client.set_read_timeout(kPeriod);

    std::mutex mutex;
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        const auto reply = client.Get("/friends/api/player/me");
        // A failed request leaves an empty body, which parses to a discarded value; find meets
        // nothing in it, so the round passes without a message.
        const auto player = nlohmann::json::parse(reply ? reply->body : "", nullptr, false);
        for (Balance& balance : balances) {
            const auto value = player.find(balance.Key);
            // Reported starts as null, so the first number is posted too: the replies 5, 5, 7 give
            // messages for 5 and 7.
            if (value != player.end() && value->is_number() && std::exchange(balance.Reported, *value) != *value)
                module.Post(balance.Message(value->get<double>()));
        }
        // Nothing signals this wait. It ends after the period, or at once when the jthread's
        // destructor requests a stop.
        std::condition_variable_any().wait_for(lock, stop, kPeriod, [] { return false; });
    }
}

} // namespace

BalanceWatcher::BalanceWatcher(Module& module, const std::string& url, const std::string& token)
    : _thread(Watch, std::ref(module), url, token) {}

} // namespace velmora::sandbox
