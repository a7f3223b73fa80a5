#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/ref.h"

namespace velmora {

class BaseController;
class IFlutterEventsService;
class IGalleryGuidesPopupController;
class IGalleryIntroduceTooltipController;
class IGalleryItem;
class IGalleryStorageService;
class IGraffitiTooltipController;
class INicheStretchTooltipController;
class IScreenService;
class ISwitchingGalleriesTooltipController;
class IUILayoutActor;
struct StateServices;

/// The editor's help: the introduction and the guides of the first visit, and the hints that are shown once each.
class EditorHints final : public virtual engine::Object {
public:
    /// `owner` disposes the popups.
    EditorHints(StateServices& services, BaseController& owner, engine::Ref<IUILayoutActor> layout,
                IGalleryStorageService& storage, IFlutterEventsService& analytics);

    bool WasIntroduced() const;
    /// The guides follow the introduction. One that a turn to portrait has closed does not count as seen.
    engine::Task<> Introduce();
    /// `isAskedFor`: by the guides' button.
    void OpenGuides(bool isAskedFor);
    void CloseGuides();
    /// Shows how to handle the first graffiti and the first niche that come out of the backpack.
    void Explain(const IGalleryItem& placedItem);
    engine::Task<> CloseTooltips(engine::CancellationToken token);

private:
    IScreenService& _screen;
    engine::Ref<IUILayoutActor> _layout;
    IGalleryStorageService& _storage;
    IFlutterEventsService& _analytics;
    engine::CancellationToken _token;
    IGalleryIntroduceTooltipController& _introduction;
    IGalleryGuidesPopupController& _guides;
    IGraffitiTooltipController& _graffitiTooltip;
    INicheStretchTooltipController& _nicheStretchTooltip;
    /// Only ever closed.
    ISwitchingGalleriesTooltipController& _switchingGalleriesTooltip;
};

} // namespace velmora
