#include "chat/own_reactions.h"

#include "engine/log/log.h"

namespace velmora {

void OwnReactions::Forget() {
    ++_generation;
    _wanted.clear();
    // The change on its way still counts: the service makes it, and the next visit's channel may tell of it only
    // after a press there. Later changes still wait for it.
    if (_sending)
        _wanted[_sending->first] = {.IsOn = _sending->second, .Pending = 1};
}

bool OwnReactions::IsOn(const std::string& messageId, const std::string& type, bool isToldOn) {
    const auto found = _wanted.find({messageId, type});
    if (found == _wanted.end())
        return isToldOn;
    // Once the service has answered and the channel has caught up, the channel says it again.
    const bool isOn = found->second.IsOn;
    if (found->second.Pending == 0 && isOn == isToldOn)
        _wanted.erase(found);
    return isOn;
}

void OwnReactions::Set(const ChatChannelRef& channel, const std::string& messageId, const std::string& type, bool isOn,
                       int score) {
    if (!channel)
        return;
    Key key{messageId, type};
    Wanted& wanted = _wanted[key];
    wanted.IsOn = isOn;
    ++wanted.Pending;
    _last = Send(channel, std::move(key), isOn, score, std::move(_last), _generation);
}

engine::Task<> OwnReactions::Send(ChatChannelRef channel, Key key, bool isOn, int score, engine::Task<> previous,
                                  unsigned generation) {
    // Each change catches its own failure, so the one before ends well or is cancelled.
    try {
        co_await previous;
    } catch (const engine::OperationCanceled&) {
    }
    // Changes not sent when the visit ended are dropped.
    if (generation != _generation)
        co_return;
    _sending.emplace(key, isOn);
    bool isSent = false;
    try {
        if (isOn)
            co_await channel->SendReactionAsync(key.first, key.second, score);
        else
            co_await channel->DeleteReactionAsync(key.first, key.second);
        isSent = true;
    } catch (...) {
        // Logged as any request's failure that nobody awaits, a cancellation not at all; the chip shows what the
        // channel last told.
        engine::LogCurrentException();
    }
    _sending.reset();
    const auto found = _wanted.find(key);
    if (found == _wanted.end())
        co_return;
    // After a failure, what the service holds is no longer known here; the channel tells it.
    if (--found->second.Pending == 0 && !isSent)
        _wanted.erase(found);
}

} // namespace velmora
