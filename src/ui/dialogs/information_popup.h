#pragma once

#include "core/settings/popup_data.h"
#include "engine/tween/sequence.h"
#include "ui/dialogs/velmora_popup.h"

namespace velmora {

namespace engine {
class Image;
}

/// Spins while something is under way, and then tells how it went.
class IInformationPopupController
    : public virtual IVelmoraPopupController<InformationPopupData, BaseVelmoraPopupResult> {
public:
    /// Each shows its text for a while, starts to close the popup and ends. Before the first opening they do nothing.
    virtual engine::Task<> ShowSuccess() = 0;
    virtual engine::Task<> ShowError() = 0;
};

class IInformationPopupView : public virtual IVelmoraPopupView<InformationPopupData> {
public:
    /// The ring grows for `duration` seconds, and shrinks for as long.
    virtual void ShowLoader(float duration) = 0;
    /// Each ends when its text has been up for `delay` seconds.
    virtual engine::Task<> ShowSuccess(float delay) = 0;
    virtual engine::Task<> ShowError(float delay) = 0;
};

class InformationPopupView final : public BaseVelmoraPopupView<InformationPopupData>, public IInformationPopupView {
public:
    void SetData(const InformationPopupData& popupData) override;
    void ShowLoader(float duration) override;
    engine::Task<> ShowSuccess(float delay) override { return ShowOutcome(_success, delay); }
    engine::Task<> ShowError(float delay) override { return ShowOutcome(_error, delay); }

    void Describe(engine::Fields& f) override;

private:
    void OnDisable() override { _loaderSequence.Kill(); }
    void ShowOnly(const engine::Ref<engine::SceneObject>& shown);
    engine::Task<> ShowOutcome(engine::Ref<engine::SceneObject> group, float delay);

    engine::Ref<engine::SceneObject> _loader, _success, _error;
    engine::Ref<engine::Image> _loaderIcon;
    engine::Ref<engine::Transform> _loaderTransform;
    engine::Ref<engine::Text> _loadingTitle, _successTitle, _errorTitle;
    engine::Sequence _loaderSequence;
};

class InformationPopupController final
    : public BaseVelmoraPopupController<IInformationPopupView, InformationPopupData, BaseVelmoraPopupResult>,
      public IInformationPopupController {
public:
    InformationPopupController(IInstantiateActorCommand& instantiateActorCommand, GameController& gameController,
                               ISettingsService& settingsService);

    engine::Task<> ShowSuccess() override { return ShowAndClose(&IInformationPopupView::ShowSuccess); }
    engine::Task<> ShowError() override { return ShowAndClose(&IInformationPopupView::ShowError); }

private:
    engine::Task<> OnOpeningAsync(ViewRef view, InformationPopupData data, engine::CancellationToken token) override;
    engine::Task<> ShowAndClose(engine::Task<> (IInformationPopupView::*show)(float delay));
};

} // namespace velmora
