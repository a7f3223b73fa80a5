#pragma once

#include "engine/canvas/raw_image.h"

namespace velmora {

/// Scrolls the texture of a raw image, which has to repeat.
class RawImageLooper final : public engine::Component {
public:
    void Describe(engine::Fields& f) override { f("_rawImage", _rawImage)("_speed", _speed); }

private:
    void OnUpdate() override;

    engine::Ref<engine::RawImage> _rawImage;
    /// In texture widths and heights a second.
    engine::Vector2 _speed{};
};

} // namespace velmora
