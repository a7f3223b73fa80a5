/*
 * Lays out a niche from one number, its inner width: Resize limits it, stretches the body, moves
 * the sides to its edges and refits the collider. InitSize has to run first, with the sprites
 * already set, because it derives from them the scales and the side width that Resize uses.
 */
#include "room/items/niche.h"

#include "model/gallery_utility.h"

namespace velmora {

VELMORA_COMPONENT(GalleryNicheActor);
VELMORA_COMPONENT(GalleryNicheDynamic);

void GalleryNicheActor::InitSize() {
    const engine::Sprite& body = *_spriteRenderer->Sprite();
    // Makes one sprite pixel PixelSize wide in the world: at 100 pixels per unit and a PixelSize
    // of 0.02 the scale is 2.
    _heightScale = PixelSize() * body.PixelsPerUnit();
    _widthScaleParam = 1 / body.Size().x;
    for (const Renderer& side : {_left, _right})
        side->Transform().SetLocalScale({_heightScale, _heightScale, 0});
    // Measured after the sides are scaled, since the bounds depend on that scale. The left side
    // stands for both.
    _sideWidthDoubled = 2 * _left->Bounds().Size().x;
    for (const Renderer& plinth : {_plinthCenter, _plinthLeft, _plinthRight})
        plinth->Transform().SetLocalPosition({});
    Resize(GalleryUtility::NicheMinWidth() * NicheDefaultWidthScale);
    _spriteRenderer->SetSortingOrder(0);
}

void GalleryNicheActor::Resize(float width) {
    // The upper limit is applied last and leaves room for the sides. With limits of 2 and 10 and
    // sides of 1 together, a request for 12 gives 9 inside and a collider 10 wide.
    _width =
        std::min(std::max(GalleryUtility::NicheMinWidth(), width), GalleryUtility::NicheMaxWidth() - _sideWidthDoubled);
    _spriteRenderer->Transform().SetLocalScale({_width * _widthScaleParam, _heightScale, 0});
    _spriteRenderer->Transform().SetLocalPosition({});
    _left->Transform().SetLocalPosition({-_width / 2, 0, 0});
    _right->Transform().SetLocalPosition({_width / 2, 0, 0});

    const float height = GalleryUtility::WallWorldHeightWithAddon();
    SetupColliderBound({0, height / 2, 0}, {_width + _sideWidthDoubled, height, 0});
}

// Takes four consecutive orders and returns the next free one: from 10 the body gets 10, the sides
// 11, the centre plinth 12, the side plinths 13, and the result is 14.
int GalleryNicheActor::SetupSortingOrder(int orderId) {
    Properties()->SortingOrder = orderId;
    _spriteRenderer->SetSortingOrder(orderId);
    _left->SetSortingOrder(orderId + 1);
    _right->SetSortingOrder(orderId + 1);
    _plinthCenter->SetSortingOrder(orderId + 2);
    _plinthLeft->SetSortingOrder(orderId + 3);
    _plinthRight->SetSortingOrder(orderId + 3);
    return orderId + 4;
}

void GalleryNicheActor::Describe(engine::Fields& f) {
    GalleryItemBase::Describe(f);
    f("_left", _left)("_right", _right);
    f("_plinthCenter", _plinthCenter)("_plinthLeft", _plinthLeft)("_plinthRight", _plinthRight);
}

} // namespace velmora
