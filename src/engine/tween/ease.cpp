/*
 * Shapes a tween's progress with glm's easing curves, answering the ends itself.
 */
#include "engine/tween/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace velmora::engine {

float Evaluate(Ease ease, float progress) {
    // Progress outside the range gets the value of the nearer end, and rounding in a curve cannot
    // blur the ends: 1 gives exactly 1, which motions may compare against.
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return glm::quadraticEaseIn(progress);
    case Ease::OutQuad: return glm::quadraticEaseOut(progress);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(progress);
    case Ease::InCubic: return glm::cubicEaseIn(progress);
    case Ease::OutCubic: return glm::cubicEaseOut(progress);
    case Ease::InOutCubic: return glm::cubicEaseInOut(progress);
    case Ease::InOutSine: return glm::sineEaseInOut(progress);
    case Ease::InBack: return glm::backEaseIn(progress);
    case Ease::OutBack: return glm::backEaseOut(progress);
    }
    // Linear ends up here, and so would a value outside the enum.
    return progress;
}

} // namespace velmora::engine
