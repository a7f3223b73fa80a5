/*
 * Shifts the texture window by speed times frame time and keeps its size: a speed of 0.5 moves it
 * 0.01 in 0.02 seconds.
 */
#include "pictures/raw_image_looper.h"

#include "engine/async/frame_loop.h"

namespace velmora {

VELMORA_COMPONENT(RawImageLooper);

void RawImageLooper::OnUpdate() {
    const engine::Rect uv = _rawImage->UvRect();
    const engine::Vector2 corner = uv.Min() + _speed * engine::Time::Delta();
    _rawImage->SetUvRect({corner.x, corner.y, uv.Width, uv.Height});
}

} // namespace velmora
