#pragma once

#include "core/settings/settings_service.h"
#include "engine/canvas/text.h"
#include "engine/inject/binder.h"
#include "support/canvas_test.h"
#include "ui/layout/ui_layout_actor.h"

namespace velmora {

/// The start-up scene with the gallery's guides and tooltips added, and the game not started.
class DialogTest : public CanvasTest {
protected:
    DialogTest();

    engine::Container& Container() const;
    template <class T>
    T& Resolve() const {
        return Container().Resolve<T>();
    }
    const GallerySettings& Settings() const { return Resolve<ISettingsService>().Gallery(); }

    /// Opens the bound popup `T` on the foreground layer, lets it arrive, and answers the wait for its result.
    template <class T>
    engine::Task<std::optional<typename T::Result>> Open(typename T::Data data = {}) {
        auto result = Resolve<T>().OpenPopUpAsync(std::move(data), Resolve<IUILayoutActor>().ForegroundLayer(), {});
        StepSeconds(0.4f);
        return result;
    }

    static bool IsShown(const std::string& name);
    static bool ShowsText(const std::string& text);
    /// Whether the interface takes a touch at that point.
    static bool IsBlocked(engine::Vector2 point = {20, 20});
};

} // namespace velmora
