#pragma once

#include "engine/tween/sequence.h"

#include <functional>
#include <memory>

namespace velmora {
class IScreenService;
}

namespace velmora::UITools {

/// Keeps a sequence from one `PlaySequence` to the next.
struct SequenceSlot {
    engine::Sequence Sequence;
    /// Tells a sequence that played to its end from one that was cut short. Its callback may outlive the slot.
    std::shared_ptr<bool> HasCompleted;
};

using SequenceFactory = std::function<engine::Sequence(float duration, const IScreenService& screenService)>;

/// Plays the slot's sequence and waits for its end. A sequence that is playing is joined and one that has completed
/// changes nothing; otherwise `getSequence` builds one. A duration of zero jumps to the end and empties the slot.
/// Cancelling stops the sequence where it stands, without `onComplete`, and the task still succeeds.
engine::Task<> PlaySequence(SequenceSlot& slot, float duration, const SequenceFactory& getSequence,
                            const IScreenService& screenService, engine::CancellationToken token,
                            std::function<void()> onComplete = {});

/// Stops the sequence where it stands, and empties the slot.
void KillSequence(SequenceSlot& slot);

} // namespace velmora::UITools
