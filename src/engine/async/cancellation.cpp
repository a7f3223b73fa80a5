/*
 * Spreads one cancellation to the registered callbacks. Tokens and sources share a
 * `CancellationState`, and a registration takes its callback off that state when it is reset.
 * `Cancel` raises the flag and then extracts the callbacks one by one. A linked source is itself a
 * callback on the states of its parents.
 */
#include "engine/async/cancellation.h"

#include "engine/base/errors.h"
#include "engine/log/log.h"

#include <map>
#include <vector>

namespace velmora::engine {

struct CancellationState : std::enable_shared_from_this<CancellationState> {
    bool Canceled = false;
    uint64_t LastId = 0;
    std::map<uint64_t, std::function<void()>> Callbacks;
    std::vector<CancellationRegistration> Links;

    void Cancel() {
        // The flag is up before the callbacks run, so a nested `Cancel` returns, and a `Register`
        // made by a callback runs at once instead of joining the list.
        if (std::exchange(Canceled, true))
            return;
        // A callback may drop the last other reference to this state.
        const auto self = shared_from_this();
        // One at a time: a callback may remove a later one.
        while (!Callbacks.empty())
            RunGuarded(Callbacks.extract(Callbacks.begin()).mapped());
        Links.clear();
    }
};

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration other) noexcept {
    // The registration held until now ends up in `other`, whose destructor removes its callback.
    std::swap(_state, other._state);
    std::swap(_id, other._id);
    return *this;
}

void CancellationRegistration::Reset() {
    // Extracted rather than erased: what the callback holds may touch the list as it is destroyed.
    if (const auto state = std::move(_state))
        state->Callbacks.extract(_id);
}

bool CancellationToken::IsCanceled() const {
    return _state && _state->Canceled;
}

void CancellationToken::ThrowIfCanceled() const {
    if (IsCanceled())
        throw OperationCanceled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    CancellationRegistration registration;
    if (IsCanceled()) {
        RunGuarded(callback);
    } else if (_state) {
        registration._state = _state;
        // Ids only grow, so the ordered map yields the callbacks in order of registration.
        registration._id = ++_state->LastId;
        _state->Callbacks.emplace(registration._id, std::move(callback));
    }
    return registration;
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<CancellationState>();
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource source;
    // A raw pointer, since an owning one inside a parent's callback would keep this state alive
    // through its own links.
    CancellationState* state = source._token._state.get();
    // The state owns its links, so none of them can fire after it is gone.
    for (const CancellationToken& token : tokens)
        state->Links.push_back(token.Register([state] { state->Cancel(); }));
    return source;
}

void CancellationSource::Cancel() const {
    _token._state->Cancel();
}

CancellationToken LinkTokens(const CancellationToken& first, const CancellationToken& second) {
    return CancellationSource::Linked({first, second}).Token();
}

} // namespace velmora::engine
