#pragma once

#include "engine/scene/rect_transform.h"

#include <deque>

namespace velmora {

/// Fills its rect with a band of copies of one image that moves sideways without end.
class ImageLooper final : public engine::Component {
public:
    void Describe(engine::Fields& f) override { f("_leadImage", _leadImage)("_speed", _speed); }

private:
    using Copies = std::deque<engine::Ref<engine::RectTransform>>;

    void OnStart() override;
    void OnUpdate() override;
    /// How many copies it takes to cover `length`.
    int CopiesFor(float length) const;
    void AddCopyToPool();
    void FillSide(Copies& side, int count, float step);

    engine::Ref<engine::RectTransform> _leadImage;
    /// In units a second, to the right.
    float _speed = 100;
    Copies _imagesPool, _leftImages, _rightImages;
    float _playhead = 0;
};

} // namespace velmora
