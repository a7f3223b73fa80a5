#pragma once

#include "core/ownership/base_actor.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/animation.h"
#include "model/gallery_types.h"

namespace velmora {

/// A mark that flashes along the bottom of a slot.
class ISlotHighlighter : public virtual IActor {
public:
    /// In seconds.
    virtual float AnimationDuration() const = 0;
    virtual void SetupHeight(float height) = 0;
    virtual void SetupLayer(GallerySortingLayer layer, int order) = 0;
    virtual void Show(const engine::Bounds& bound) = 0;
    virtual void Hide() = 0;
};

/// Authored inactive: "_animation" with the flash, and "_highlighterSprite", sliced, its pivot at the bottom centre.
class SlotHighlighter final : public BaseActor, public ISlotHighlighter {
public:
    float AnimationDuration() const override { return _animation->Clip()->Length(); }
    void SetupHeight(float height) override { _height = height; }
    void SetupLayer(GallerySortingLayer layer, int order) override;
    void Show(const engine::Bounds& bound) override;
    void Hide() override { SetActive(false); }

    void Describe(engine::Fields& f) override { f("_animation", _animation)("_highlighterSprite", _highlighterSprite); }

private:
    engine::Ref<engine::Animation> _animation;
    engine::Ref<engine::SpriteRenderer> _highlighterSprite;
    float _height = 0;
};

} // namespace velmora
