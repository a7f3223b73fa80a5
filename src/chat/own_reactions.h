#pragma once

#include "chat/client/chat_client.h"
#include "engine/async/task.h"
#include "engine/base/object.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace velmora {

/// The local user's reactions as their presses leave them. The channel tells of a change only some time after the
/// service has made it, so a press is decided against the presses before it, and the service hears of the changes one
/// after another, in the order of the presses: two quick presses on a chip take the reaction off and put it back.
/// The chat view forgets them at the start and the end of each visit.
class OwnReactions final : public engine::Object {
public:
    /// `isToldOn` is whether the channel has last told of the reaction as on.
    bool IsOn(const std::string& messageId, const std::string& type, bool isToldOn);
    /// Sends the change once those before it have been answered.
    void Set(const ChatChannelRef& channel, const std::string& messageId, const std::string& type, bool isOn,
             int score);
    /// The visit is over: the changes not sent yet are dropped, and the next press goes by the channel again, but for
    /// a change still on its way.
    void Forget();

private:
    using Key = std::pair<std::string, std::string>;
    struct Wanted {
        bool IsOn = false;
        /// Changes to it that the service has not yet answered.
        int Pending = 0;
    };

    engine::Task<> Send(ChatChannelRef channel, Key key, bool isOn, int score, engine::Task<> previous,
                        unsigned generation);

    unsigned _generation = 0;
    std::map<Key, Wanted> _wanted;
    /// The last change sent; the next waits for it.
    engine::Task<> _last;
    /// The change whose request is on its way, if any: one at a time.
    std::optional<std::pair<Key, bool>> _sending;
};

} // namespace velmora
