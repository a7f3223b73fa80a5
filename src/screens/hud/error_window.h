/*
 * Declares the window for a gallery that failed to load: a view that shows texts and reports
 * clicks, and a controller that fills it and passes the clicks to its owner.
 */
#pragma once

#include "core/settings/popup_data.h"
#include "ui/popups/pooled_popup_controller.h"
#include "ui/popups/popup_view.h"
#include "ui/widgets/click_relay.h"

namespace velmora::engine {
// A forward declaration is enough here, as the view only holds references to texts; the source
// file includes the full type.
class Text;
}

namespace velmora {

class IGalleryErrorWindowView : public virtual IPopUpView {
public:
    engine::Event<> BackButtonClickEvent, TryAgainClickEvent;

    // Replaces all the texts, so a view that is used again keeps nothing from an earlier error.
    virtual void SetData(const GalleryErrorWindowData& data) = 0;
};

class GalleryErrorWindowView final : public PopupView, public IGalleryErrorWindowView {
public:
    void SetData(const GalleryErrorWindowData& data) override;

    void Describe(engine::Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    std::vector<ClickRelay<engine::Button>> ClickRelays();

    // Bound by name in Describe, and used without null checks afterwards.
    engine::Ref<engine::Text> _title, _description, _tryAgainButtonTitle;
    engine::Ref<engine::Button> _tryAgainButton, _backButton;
};

/// Fills the screen when a gallery could not be loaded. Neither of its buttons closes it.
class IGalleryErrorWindowController : public virtual IPopupControllerOf<GalleryErrorWindowData> {
public:
    // Raised while the window is still open, so the listener has to close it.
    engine::Event<> BackEvent, TryAgainEvent;
};

class GalleryErrorWindowController final
    : public PooledPopUpController<IGalleryErrorWindowView, GalleryErrorWindowData>,
      public IGalleryErrorWindowController {
public:
    explicit GalleryErrorWindowController(IInstantiateActorCommand& instantiateActorCommand)
        : PooledPopUpController(instantiateActorCommand) {
        // Set in the constructor, so the role is in place before the first open.
        SetCardRole(CardRole::Alarm);
    }

private:
    // Adds the click listeners that OnClosingAsync takes off again; the two must stay in step.
    engine::Task<> OnOpeningAsync(ViewRef view, Data data, engine::CancellationToken token) override;
    engine::Task<> OnClosingAsync(ViewRef view, Data data, engine::CancellationToken token) override;
    void OnBack() { BackEvent.Raise(); }
    void TryAgain() { TryAgainEvent.Raise(); }
};

} // namespace velmora
