/*
 * Declares a subtype's tab as an interface for the screens and as the component behind it. An
 * owner hands over the data and the icon, listens for clicks, and answers them with Select or
 * Unselect. A click by itself does not change the selection.
 */
#pragma once

#include "engine/base/event.h"
#include "model/backpack_data.h"
#include "pictures/sprite_sequence.h"
#include "ui/layout/ui_actor.h"

#include <string>

namespace velmora {

namespace engine {
class Button;
class Image;
} // namespace engine

class ImageActor;

/// The icon tab of one subtype.
class IBackpackSubtypeActor : public virtual IUIActor {
public:
    engine::Event<engine::Ref<IBackpackSubtypeActor>> SubtypeClickEvent;
    // A copy of the data's id that SetData refreshes; writing it directly leaves Data() unchanged.
    std::string Id;
    int Order = 0;
    // Follows Select and Unselect. Assigning it directly leaves the switcher image as it was.
    bool Selected = false;

    virtual const BackpackSubtypeData& Data() const = 0;
    /// Also takes over its id.
    virtual void SetData(BackpackSubtypeData subtypeData) = 0;
    // Refers into the tab's own data, so the text changes with the next SetData.
    const std::string& Title() const { return Data().DisplayName; }
    /// Whether it can be clicked.
    virtual bool Active() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
    virtual const SpriteSequencePtr& Icon() const = 0;
    /// Without an icon the tab shows its authored one.
    virtual void SetIcon(SpriteSequencePtr icon) = 0;

    virtual void Select() = 0;
    virtual void Unselect() = 0;
};

class BackpackSubtypeActor final : public BaseUIActor, public IBackpackSubtypeActor {
public:
    const BackpackSubtypeData& Data() const override { return _data; }
    void SetData(BackpackSubtypeData subtypeData) override;
    bool Active() const override;
    void SetInteractable(bool interactable) override;
    const SpriteSequencePtr& Icon() const override;
    void SetIcon(SpriteSequencePtr icon) override;

    void Select() override { ShowSelected(true); }
    void Unselect() override { ShowSelected(false); }

    void Describe(engine::Fields& f) override;

private:
    void OnCreate() override;
    void ShowSelected(bool selected);

    engine::Ref<ImageActor> _imageActor;
    engine::Ref<engine::Button> _layerButton;
    engine::Ref<engine::Image> _switcher;
    // Taken from the image at creation, and shown again when SetIcon gets a null icon.
    engine::SpritePtr _authoredIcon;
    BackpackSubtypeData _data;
};

} // namespace velmora
