#pragma once

#include "core/none.h"
#include "core/ownership/base_controller.h"
#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/scene/transform.h"

#include <optional>

namespace velmora {

/// Any screen that opens and closes: a popup, a window, a HUD panel or a tooltip.
class IPopupController : public virtual IController {
public:
    /// `Opening` follows the creation of the view, and `Closed` the delivery of the result.
    engine::Event<> Opening, Opened, Closing, Closed;

    /// Whether it has a view that is active.
    virtual bool IsOpen() const = 0;
    virtual engine::Task<> WaitWhileOpen(engine::CancellationToken token) = 0;
    /// These show and hide the view of an opened popup, without closing it.
    virtual engine::Task<> ActivatePopUpAsync(bool silent, engine::CancellationToken token) = 0;
    virtual engine::Task<> DeactivatePopUpAsync(bool silent, engine::CancellationToken token) = 0;
    /// Closes without a result. A close stops an opening that is under way, and joins a close that is.
    virtual engine::Task<> ClosePopUpAsync(engine::CancellationToken token) = 0;
};

/// A popup with the types of its data and its result. A popup's own interface derives virtually from this.
template <class TData = None, class TResult = None>
class IPopupControllerOf : public virtual IPopupController {
public:
    using Data = TData;
    using Result = TResult;

    /// Opens the popup under `placeholder`, and waits for its result. There is none when it is closed without one, when
    /// it is disposed, or when the token is cancelled, which closes nothing.
    ///
    /// On a popup that is open or opening, the whole opening runs again; the result goes to the newest opener, and the
    /// one before is never resumed. On a popup that is closing, the opening begins when the close has ended.
    virtual engine::Task<std::optional<TResult>> OpenPopUpAsync(TData data, engine::Ref<engine::Transform> placeholder,
                                                                engine::CancellationToken token) = 0;
    using IPopupController::ClosePopUpAsync;
    virtual engine::Task<> ClosePopUpAsync(engine::CancellationToken token, TResult result) = 0;
    /// The next hooks see the new data.
    virtual void SetData(TData data) = 0;
};

} // namespace velmora
