#pragma once

#include <cstdint>
#include <utility>

namespace velmora::engine {

/// Tells whether something still lives. Copies share the answer and may outlive the thing. Host thread only.
class Lifetime {
public:
    /// A lifetime that has already ended.
    Lifetime() = default;
    Lifetime(const Lifetime& other) : _block(other._block) {
        if (_block)
            ++_block->Holders;
    }
    Lifetime(Lifetime&& other) noexcept : _block(std::exchange(other._block, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_block, other._block);
        return *this;
    }
    ~Lifetime() {
        if (_block && --_block->Holders == 0)
            delete _block;
    }

    static Lifetime Begin() {
        Lifetime lifetime;
        lifetime._block = new Block;
        return lifetime;
    }
    void End() {
        if (_block && std::exchange(_block->Alive, false) && _block->Holders > 1)
            ++_watchedEnds;
    }
    bool IsAlive() const { return _block && _block->Alive; }
    /// How many lifetimes have ended while a copy of them was held, as handles hold them. A list of handles that was
    /// swept of dead ones when the count stood where it stands now still holds none. It only grows, so it outlives the
    /// module without harm.
    static std::uint64_t WatchedEnds() { return _watchedEnds; }
    /// Unlike the address of the thing itself, this is not reused while a copy exists.
    const void* Identity() const { return _block; }

private:
    struct Block {
        int Holders = 1;
        bool Alive = true;
    };
    Block* _block = nullptr;
    static inline std::uint64_t _watchedEnds = 0;
};

/// The base of everything that a `Ref` points at, that handles events or that runs routines. All three stop
/// reaching the object when its lifetime ends. Always derive virtually, interfaces too:
///
///     class IDoor : public virtual engine::Object { ... };
class Object {
public:
    virtual ~Object() { _lifetime.End(); }

    const Lifetime& GetLifetime() const { return _lifetime; }
    /// For the owner of the memory, ahead of the destructor.
    void EndLifetime() { _lifetime.End(); }

protected:
    Object() = default;
    /// A copy has a life of its own.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }

private:
    Lifetime _lifetime = Lifetime::Begin();
};

} // namespace velmora::engine
