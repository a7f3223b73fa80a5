#pragma once

#include "engine/render/sprite.h"
#include "ui/layout/ui_actor.h"

#include <string>
#include <vector>

namespace velmora {

namespace engine {
class Image;
class Text;
} // namespace engine

/// A titled row of bars.
class IGalleryItemInfoWindowStatActor : public virtual IUIActor {
public:
    /// From 0 to 1. A bar lights up when the value reaches its upper end.
    virtual float Stat() const = 0;
    virtual void SetStat(float stat) = 0;
    virtual const std::string& Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
};

class GalleryItemInfoWindowStatActor final : public BaseUIActor, public IGalleryItemInfoWindowStatActor {
public:
    float Stat() const override { return _stat; }
    void SetStat(float stat) override;
    const std::string& Title() const override;
    void SetTitle(std::string title) override;

    void Describe(engine::Fields& f) override;

private:
    void OnCreate() override;

    engine::SpritePtr _activeSprite, _inactiveSprite;
    engine::Ref<engine::SceneObject> _barParent;
    engine::Ref<engine::Text> _title;
    std::vector<engine::Ref<engine::Image>> _barImages;
    float _stat = 0;
};

} // namespace velmora
