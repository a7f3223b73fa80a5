/*
 * Polls the canvas's size while enabled and turns its height over its width into a clamped uniform
 * scale.
 */
#include "ui/widgets/verticality_scaler.h"

#include "engine/async/wait.h"
#include "engine/base/errors.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

VELMORA_COMPONENT(VerticalityScaler);

namespace {

constexpr float PollSeconds = 0.2f;

bool AreClose(float a, float b) {
    return std::abs(a - b) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

} // namespace

void VerticalityScaler::SetVerticality(float verticality) {
    // Most polls find the same ratio and stop here. NaN compares as not close, so it gets past.
    if (AreClose(verticality, _verticality))
        return;
    if (_minScale > _maxScale)
        throw engine::InvalidOperation("The minimum scale of " + Owner().Path() + " lies above its maximum.");
    // A canvas without a size gives 0 / 0, and `std::clamp` would let that NaN through to the
    // scale.
    _verticality = std::isnan(verticality) ? 1 : verticality;
    // With the default limits and multiplier, a 1080 by 1920 canvas gives about 1.78, while 1920
    // by 1080 gives 0.56, raised to 1.
    Transform().SetLocalScale(engine::Vector3(std::clamp(_verticality * _multiplier, _minScale, _maxScale)));
}

engine::Routine VerticalityScaler::FollowCanvas() {
    while (true) {
        // Looked up again on later rounds until a canvas is found.
        if (!_canvasRect)
            if (const auto canvas = Owner().GetComponentInParent<engine::Canvas>())
                _canvasRect = canvas->RectTransform();
        if (_canvasRect)
            SetVerticality(_canvasRect->Size().y / _canvasRect->Size().x);
        co_await engine::Delay(PollSeconds);
    }
}

} // namespace velmora
