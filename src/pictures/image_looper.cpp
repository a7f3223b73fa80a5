/*
 * Moves a lead image sideways and lines up copies on both sides until the rect is covered. Each
 * update wraps the playhead into one image width and then works out how many copies each side
 * needs. Copies travel between the sides and a shared pool of inactive ones, which is refilled
 * when it runs dry.
 */
#include "pictures/image_looper.h"

#include "engine/async/frame_loop.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

/// A lead image that a layout has squeezed to almost nothing must not be copied by the million.
constexpr int MaxCopiesPerSide = 1024;

template <class Queue>
void MoveOldest(Queue& from, Queue& to, bool active) {
    // `from` must not be empty.
    from.front()->Owner().SetActive(active);
    to.push_back(std::move(from.front()));
    from.pop_front();
}

} // namespace

VELMORA_COMPONENT(ImageLooper);

void ImageLooper::OnStart() {
    for (int count = CopiesFor(RectTransform().Size().x) + 1; count > 0; --count)
        AddCopyToPool();
}

void ImageLooper::OnUpdate() {
    const float width = _leadImage->Size().x, halfContainer = RectTransform().Size().x / 2;
    if (width <= 0)
        return;
    _playhead += _speed * engine::Time::Delta();
    // Wraps in both directions: at a width of 200, 230 becomes 30 and -30 becomes 170.
    _playhead = std::clamp(_playhead - width * std::floor(_playhead / width), 0.0f, width);
    _leadImage->SetLocalPosition({_playhead, 0, 0});
    // With a rect of 500, a width of 200 and the playhead at 50, the left gap is 200 and takes 1
    // copy; the right gap is 100 and also takes 1.
    FillSide(_leftImages, CopiesFor(_playhead - width / 2 + halfContainer), -width);
    FillSide(_rightImages, CopiesFor(halfContainer - (_playhead + width / 2)), width);
}

int ImageLooper::CopiesFor(float length) const {
    const float width = _leadImage->Size().x;
    return width > 0 ? std::clamp(engine::TruncateToInt(std::ceil(length / width)), 0, MaxCopiesPerSide) : 0;
}

void ImageLooper::AddCopyToPool() {
    _imagesPool.emplace_back(engine::Instantiate(_leadImage, &Transform()))->Owner().SetActive(false);
}

void ImageLooper::FillSide(Copies& side, int count, float step) {
    while (std::ssize(side) < count) {
        if (_imagesPool.empty())
            AddCopyToPool();
        MoveOldest(_imagesPool, side, true);
    }
    while (std::ssize(side) > count)
        MoveOldest(side, _imagesPool, false);
    float place = 0;
    // Every copy is placed anew, since taking one from the front shifts the places of the rest.
    for (const auto& copy : side)
        copy->SetLocalPosition({_playhead + step * ++place, 0, 0});
}

} // namespace velmora
