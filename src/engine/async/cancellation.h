#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

namespace velmora::engine {

struct CancellationState;

/// Keeps a callback registered on a token until it is destroyed or reset.
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&&) noexcept = default;
    CancellationRegistration& operator=(CancellationRegistration other) noexcept;
    ~CancellationRegistration() { Reset(); }

    void Reset();

private:
    friend class CancellationToken;

    std::shared_ptr<CancellationState> _state;
    uint64_t _id = 0;
};

/// A cheap handle that stays valid without its source. The default token is never cancelled.
class CancellationToken {
public:
    bool IsCanceled() const;
    void ThrowIfCanceled() const;
    /// The callback runs inside `Cancel`, or at once if that has happened. Its failure is logged.
    CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;

    std::shared_ptr<CancellationState> _state;
};

/// Destroying a source does not cancel it, and its links last as long as a token of it exists.
class CancellationSource {
public:
    CancellationSource();
    /// A source that is also cancelled by any of `tokens`.
    static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return _token; }
    bool IsCanceled() const { return _token.IsCanceled(); }
    /// Runs the callbacks in the order of registration; they may destroy the source.
    void Cancel() const;

private:
    CancellationToken _token;
};

/// A token that is cancelled as soon as one of the two is.
CancellationToken LinkTokens(const CancellationToken& first, const CancellationToken& second);

} // namespace velmora::engine
