/*
 * Plays a sequence by running a routine that sets a frame's sprite, waits and moves on to the
 * next, round and round. A shared map holds, for each target, the cancellation source of the loop
 * started last; `Stop` cancels through that entry, and the loop removes it on its way out.
 * Sequences of one frame skip the routine.
 */
#include "pictures/sprite_animator.h"

#include "engine/async/wait.h"
#include "engine/base/finally.h"
#include "engine/base/global.h"
#include "pictures/sprite_owner.h"

#include <unordered_map>

namespace velmora::SpriteAnimator {
namespace {

struct Animations final : engine::Object {
    // The pointers refer to sources inside the routines' own frames, so an entry must be gone
    // before its routine is.
    std::unordered_map<engine::Ref<engine::Component>, const engine::CancellationSource*> ByTarget;
};

/// With the target as its first parameter, the routine ends when the target does.
engine::Task<> Loop(engine::Component& target, SpriteOwner owner, SpriteSequencePtr sequence) {
    const engine::CancellationSource stop;
    const engine::Ref<engine::Component> key = target;
    Animations& animations = engine::Global<Animations>();
    animations.ByTarget[key] = &stop;
    const engine::Finally forget(&animations, [&] {
        // A later loop on the same target has overwritten the entry, and an earlier one that ends
        // must not remove it.
        if (const auto entry = animations.ByTarget.find(key);
            entry != animations.ByTarget.end() && entry->second == &stop)
            animations.ByTarget.erase(entry);
    });

    int previousTimestamp = 0;
    for (size_t index = 0; index < sequence->Frames.size();) {
        owner.SetSprite(sequence->Frames[index].Sprite);
        // Timestamps are running totals in milliseconds: on the first pass, 100 and 250 hold their
        // frames for 100 ms and 150 ms.
        const int delta = sequence->Frames[index].Timestamp - previousTimestamp;
        previousTimestamp += delta;
        index = (index + 1) % sequence->Frames.size();
        // Even without a positive delay the loop has to wait for an update, or it would never give
        // control back.
        if (delta <= 0)
            co_await engine::Yield(engine::Phase::Update, stop.Token());
        else
            co_await engine::Delay(static_cast<float>(delta) / 1000, stop.Token());
    }
}

template <class Target>
void Start(SpriteSequencePtr sequence, const engine::Ref<Target>& target) {
    if (!sequence || !target)
        return;
    // A still is shown once: a loop over it would wake in every frame for every still in the room, and a room holds
    // thousands of them.
    if (sequence->Frames.size() == 1)
        return SpriteOwner(target).SetSprite(sequence->Frames.front().Sprite);
    Loop(*target, SpriteOwner(target), std::move(sequence)).Forget();
}

} // namespace

void Play(SpriteSequencePtr sequence, const engine::Ref<engine::Image>& image) {
    Start(std::move(sequence), image);
}

void Play(SpriteSequencePtr sequence, const engine::Ref<engine::SpriteRenderer>& spriteRenderer) {
    Start(std::move(sequence), spriteRenderer);
}

void Stop(const engine::Ref<engine::Component>& target) {
    const auto& loops = engine::Global<Animations>().ByTarget;
    if (const auto loop = loops.find(target); loop != loops.end())
        loop->second->Cancel();
}

} // namespace velmora::SpriteAnimator
