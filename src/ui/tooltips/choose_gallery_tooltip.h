/*
 * Declares the paged introduction of the gallery chooser: the controller, its view and the actor
 * for one page. The view knows only texts and controls and reports a close click by event; the
 * controller chooses the texts and asks for the closing. The opening data names a type, while the
 * page texts come from the settings.
 */
#pragma once

#include "core/commands/instantiate_actor_command.h"
#include "core/settings/tooltip_data.h"
#include "ui/popups/base_popup_controller.h"

#include <string>

namespace velmora {

namespace engine {
class ScrollSnap;
class ScrollView;
class Text;
} // namespace engine

class IScreenService;
class ISettingsService;

/// The chooser's introduction in pages, of which the last has the close button. Opening it with a type that the
/// settings do not hold fails.
class IChooseGalleryTooltipController : public virtual IPopupControllerOf<ChooseGalleryTooltipTypeData> {};

class IChooseGalleryTooltipView : public virtual IPopUpView {
public:
    engine::Event<> CloseButtonClickedEvent;

    virtual void SetData(const ChooseGalleryTooltipData& data) = 0;
};

class ChooseGalleryTooltipPageActor final : public BaseUIActor {
public:
    void SetData(std::string title, std::string description);

    void Describe(engine::Fields& f) override;

private:
    engine::Ref<engine::Text> _description, _title;
};

class ChooseGalleryTooltipView final : public PopupView, public IChooseGalleryTooltipView {
public:
    void SetData(const ChooseGalleryTooltipData& data) override;

    void Describe(engine::Fields& f) override;

private:
    void OnCreate() override;
    // Enabling sets the buttons for page 0 again, using the count kept from the last SetData.
    // Before the first SetData the count is 0, which shows the close button alone.
    void OnEnable() override { SetUpControls(); }
    void SetUpControls();
    // Takes a page index counted from 0, and also serves as the handler of the scroll snap's
    // PageChangedEvent.
    void ShowButtonsOf(int page);

    engine::Ref<engine::Button> _closeButton, _nextButton, _prevButton;
    // Templates: SetData makes one copy of _dot and one of _page for each page of text.
    engine::Ref<engine::SceneObject> _dot;
    engine::Ref<ChooseGalleryTooltipPageActor> _page;
    engine::Ref<engine::ScrollSnap> _horizontalScrollSnap;
    engine::Ref<engine::ScrollView> _scrollRect;
    int _pageCount = 0;
};

class ChooseGalleryTooltipController final
    : public BasePopUpController<IChooseGalleryTooltipView, ChooseGalleryTooltipTypeData>,
      public IChooseGalleryTooltipController {
public:
    ChooseGalleryTooltipController(IInstantiateActorCommand& instantiateActorCommand, IScreenService& screenService,
                                   ISettingsService& settingsService);

private:
    engine::Task<ViewRef> CreatePopupViewAsync(engine::CancellationToken token) override;
    engine::Task<> OnOpeningAsync(ViewRef view, ChooseGalleryTooltipTypeData typeData,
                                  engine::CancellationToken token) override;
    engine::Task<> OnClosingAsync(ViewRef view, ChooseGalleryTooltipTypeData typeData,
                                  engine::CancellationToken token) override;
    void OnCloseClick();

    IInstantiateActorCommand& _instantiateActorCommand;
    // Refers into the settings, so those must outlive the controller.
    ChooseGalleryTooltipsConfig& _config;
};

} // namespace velmora
