#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace velmora {

/// Scales its object with the canvas's ratio of height to width, so that it grows on an upright screen.
class VerticalityScaler final : public engine::Component {
public:
    float Verticality() const { return _verticality; }
    /// Throws if the authored minimum lies above the maximum.
    void SetVerticality(float verticality);

    void Describe(engine::Fields& f) override {
        f("_minScale", _minScale)("_maxScale", _maxScale)("_multiplier", _multiplier);
    }

private:
    void OnEnable() override { _following = FollowCanvas(); }
    void OnDisable() override { _following.Stop(); }
    engine::Routine FollowCanvas();

    float _minScale = 1, _maxScale = 2.5f, _multiplier = 1;
    engine::Ref<engine::RectTransform> _canvasRect;
    float _verticality = 0;
    engine::Routine _following;
};

} // namespace velmora
