/*
 * Keeps an event's handlers in a copy-on-write list: adding and removing go through one editing
 * step, which leaves held snapshots untouched and sweeps out handlers whose owner is gone.
 */
#include "engine/base/event.h"

#include <algorithm>

namespace velmora::engine {

void EventBase::RemoveAll(const Object* owner) {
    if (_handlers)
        std::erase_if(Edit(), [&](const Handler& h) { return h.Owner.Identity() == owner->GetLifetime().Identity(); });
}

bool EventBase::HasHandlers() const {
    return _handlers && std::any_of(_handlers->begin(), _handlers->end(), [](auto& h) { return h.Owner.IsAlive(); });
}

void EventBase::AddHandler(Handler handler) {
    Edit().push_back(std::move(handler));
}

void EventBase::RemoveHandler(const Lifetime& owner, const MethodKey& method) {
    if (!_handlers)
        return;
    std::vector<Handler>& handlers = Edit();
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& h) {
        return h.Owner.Identity() == owner.Identity() && h.Method == method;
    });
    // `base()` lies one past the element that a reverse iterator refers to, so stepping on first
    // makes it land on the match.
    if (last != handlers.rend())
        handlers.erase(std::next(last).base());
}

std::vector<EventBase::Handler>& EventBase::Edit() {
    if (!_handlers)
        _handlers = std::make_shared<std::vector<Handler>>();
    else if (_handlers.use_count() > 1)
        _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
    // This must follow the copy: erasing from a shared vector would pull elements from under a
    // raise still walking it.
    std::erase_if(*_handlers, [](const Handler& h) { return !h.Owner.IsAlive(); });
    return *_handlers;
}

} // namespace velmora::engine
