/*
 * Plays sequences kept in slots, so that repeated calls share one sequence until it is killed or
 * jumped to its end.
 */
#include "ui/widgets/ui_tools.h"

#include <cmath>
#include <limits>
#include <utility>

namespace velmora::UITools {

engine::Task<> PlaySequence(SequenceSlot& slot, float duration, const SequenceFactory& getSequence,
                            const IScreenService& screenService, engine::CancellationToken token,
                            std::function<void()> onComplete) {
    // A sequence cut short leaves the flag false and is built anew; one that completed leaves it
    // true and is not.
    if (!slot.Sequence && !(slot.HasCompleted && *slot.HasCompleted)) {
        slot = {getSequence(duration, screenService), std::make_shared<bool>(false)};
        slot.Sequence.OnComplete([hasCompleted = slot.HasCompleted] { *hasCompleted = true; });
    }

    if (std::abs(duration) <= std::numeric_limits<float>::denorm_min()) {
        // The slot is emptied first, so callbacks run by `Complete` already find it free for
        // another sequence.
        std::exchange(slot, {}).Sequence.Complete();
        if (onComplete)
            onComplete();
        return {};
    }

    // A copy, because a callback may empty the slot.
    const engine::Sequence sequence = slot.Sequence;
    if (onComplete)
        sequence.OnComplete(std::move(onComplete));
    return sequence.PlayAsync(std::move(token));
}

void KillSequence(SequenceSlot& slot) {
    std::exchange(slot, {}).Sequence.Kill();
}

} // namespace velmora::UITools
