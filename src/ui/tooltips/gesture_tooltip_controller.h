/*
 * Extends the timed hint so that it can open itself with text from the gallery settings and be
 * closed early by a gesture. A derived controller names its text by a member pointer and lists the
 * gestures that close it; if it calls ListenTo, the recogniser reports gestures here until
 * OnDispose. The timer and a gesture both end in the same Close().
 */
#pragma once

#include "core/commands/get_actor_command.h"
#include "core/gestures/gesture_hub.h"
#include "ui/layout/ui_layout_actor.h"
#include "ui/tooltips/base_tutorial_tooltip.h"

#include <algorithm>
#include <vector>

namespace velmora {

class IGestureTooltipController : public virtual ITutorialTooltipController {
public:
    /// Opens it on the tooltips layer, with its text from the settings.
    virtual void Show() = 0;
};

/// A timed hint about a gesture. While it listens to the gestures, some of them close it early; it consumes none.
template <class TView>
class GestureTooltipController : public BaseTutorialTooltipController<TView>,
                                 public virtual IGestureTooltipController,
                                 public IVelmoraGestureRecognizerListener {
    using Base = BaseTutorialTooltipController<TView>;

public:
    void Show() override {
        const GalleryTooltipsSettings& tooltips = this->_settingsService.Gallery().Tooltips;
        // _record picks the field, so one Show() serves hints with different texts: with
        // &GalleryTooltipsSettings::GraffitiData it opens with tooltips.GraffitiData.
        Base::OpenPopUpAsync(tooltips.*_record, _uiLayoutActor->TooltipsLayer(), Base::DisposeToken()).Forget();
    }

    GestureListenerPriority Priority() const override { return GestureListenerPriority::GalleryEditor; }
    GestureListenerPriority LockFilter() const override { return GestureListenerPriority::None; }
    bool GestureStateChanged(GestureMode mode, engine::GestureRecognizerState state) override {
        using enum engine::GestureRecognizerState;
        // A tap reports only its end.
        const bool isStart = state == Began || (mode == GestureMode::Tap && state == Ended);
        // With closing modes Scale and Tap, a Scale in Began or a Tap in Ended closes the hint; a
        // Scale in Ended is not a start, and a Rotate is not in the list. IsOpen keeps gestures
        // from closing a hint that is not showing.
        if (isStart && Base::IsOpen() && std::ranges::count(_closingModes, mode) > 0)
            this->Close();
        return false;
    }
    void GestureUnlocked() override {}

protected:
    using Record = BaseTutorialTooltipData GalleryTooltipsSettings::*;

    GestureTooltipController(IInstantiateActorCommand& instantiateActorCommand, IGetActorCommand& getActorCommand,
                             ISettingsService& settingsService, Record record, std::vector<GestureMode> closingModes)
        : Base(instantiateActorCommand, settingsService), _uiLayoutActor(getActorCommand.Execute<IUILayoutActor>()),
          _record(record), _closingModes(std::move(closingModes)) {}

    /// Until the disposal.
    void ListenTo(IVelmoraGestureRecognizer& gestureRecognizer) {
        // Kept so that OnDispose can deregister; it stays empty in a controller that does not call
        // ListenTo.
        _gestureRecognizer = gestureRecognizer;
        gestureRecognizer.AddListener(this);
    }

    // The recogniser was given a plain pointer to this object, so the listener must be removed
    // before the controller goes. An override has to call this version.
    void OnDispose() override {
        Base::OnDispose();
        if (_gestureRecognizer)
            _gestureRecognizer->RemoveListener(this);
    }

private:
    engine::Ref<IUILayoutActor> _uiLayoutActor;
    engine::Ref<IVelmoraGestureRecognizer> _gestureRecognizer;
    Record _record;
    std::vector<GestureMode> _closingModes;
};

} // namespace velmora
