/*
 * Declares the add-wall panel as an interface for its users and the actor that implements it over
 * engine widgets. Users move and fade the panel through the transforms and the alpha, and learn of
 * a click from the event.
 */
#pragma once

#include "engine/base/event.h"
#include "ui/layout/ui_actor.h"

namespace velmora::engine {
class Button;
class CanvasGroup;
class Image;
} // namespace velmora::engine

namespace velmora {

class IGalleryAddWallPanelActor : public virtual IUIActor {
public:
    engine::Event<> AddWallEvent;

    // Opacity and interactability are separate: setting one here does not change the other, so a
    // faded panel still needs SetInteractable(false) to have its button turned off.
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual engine::RectTransform& Background() const = 0;
    /// As wide as the canvas.
    virtual engine::RectTransform& Content() const = 0;
    /// What moves.
    virtual engine::RectTransform& Container() const = 0;
    virtual engine::RectTransform& IconRectTransform() const = 0;
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
};

class GalleryAddWallPanelActor final : public BaseUIActor, public IGalleryAddWallPanelActor {
public:
    float Alpha() const override;
    void SetAlpha(float alpha) override;
    engine::RectTransform& Background() const override { return *_back; }
    engine::RectTransform& Content() const override { return *_content; }
    engine::RectTransform& Container() const override { return *_container; }
    engine::RectTransform& IconRectTransform() const override;
    bool Interactable() const override;
    void SetInteractable(bool interactable) override;

    void Describe(engine::Fields& f) override;

private:
    // The button starts disabled, so no click gets through until a user of the panel calls
    // SetInteractable(true).
    void OnCreate() override { SetInteractable(false); }
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::RectTransform> _content, _back, _container;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Button> _button;
};

} // namespace velmora
