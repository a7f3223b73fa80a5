#pragma once

#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "model/gallery_data.h"
#include "ui/layout/ui_actor.h"

#include <string>

namespace velmora {

namespace engine {
class AspectFitter;
class Button;
class Image;
class Text;
} // namespace engine

/// One gallery on offer in the shop list: its snapshot, its name and a buy button.
class IGalleryShopWindowTileActor : public virtual IUIActor {
public:
    /// With the tile's gallery.
    engine::Event<GalleryDataPtr> BuyButtonClicked;

    virtual const std::string& BuyButtonTitle() const = 0;
    virtual void SetBuyButtonTitle(std::string title) = 0;
    virtual const std::string& Description() const = 0;
    virtual void SetDescription(std::string description) = 0;
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string id) = 0;
    virtual const engine::SpritePtr& Preview() const = 0;
    virtual void SetPreview(engine::SpritePtr preview) = 0;
    virtual const std::string& Title() const = 0;
    virtual void SetTitle(std::string title) = 0;

    /// Keeps the gallery and takes its id.
    virtual void SetData(GalleryDataPtr data) = 0;
    /// Shows the whole picture in its own shape; without one, hides the preview.
    virtual void SetupSnapshot(engine::TexturePtr texture) = 0;
};

class GalleryShopWindowTileActor final : public BaseUIActor, public IGalleryShopWindowTileActor {
public:
    const std::string& BuyButtonTitle() const override;
    void SetBuyButtonTitle(std::string title) override;
    const std::string& Description() const override;
    void SetDescription(std::string description) override;
    const std::string& Id() const override { return _id; }
    void SetId(std::string id) override { _id = std::move(id); }
    const engine::SpritePtr& Preview() const override;
    void SetPreview(engine::SpritePtr preview) override;
    const std::string& Title() const override;
    void SetTitle(std::string title) override;

    void SetData(GalleryDataPtr data) override;
    void SetupSnapshot(engine::TexturePtr texture) override;

    void Describe(engine::Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Text> _buyButtonTitle, _description, _title;
    engine::Ref<engine::Image> _preview;
    /// Optional: gives the preview the picture's shape.
    engine::Ref<engine::AspectFitter> _previewAspectRatioFitter;

    GalleryDataPtr _data;
    std::string _id;
};

} // namespace velmora
