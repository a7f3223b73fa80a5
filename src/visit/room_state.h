#pragma once

#include "visit/visit_state.h"

namespace velmora {

/// A state in which the room is on the screen. In portrait it asks the player to turn the phone, and closes its panels
/// until they have.
class RoomState : public VisitState {
protected:
    RoomState(StateServices& services, IDisposableOwner& owner);

    /// While the state is active: when it starts in landscape, and after every turn or resize that ends in it.
    virtual void OnLandscape() {}
    virtual void OnPortrait() {}
    /// The gallery has been left or is being replaced, from whichever state. Nothing of it may stay on the screen.
    virtual void OnVisitEnded() {}

    /// Whether a routine that has waited may still open something.
    bool CanShowPanels() const;
    /// Hands over to the state for an object in hand.
    void OnStartItemEditing(bool hasTrash);
    void OnEndItemEditing();

private:
    void OnScreenOrientationChanging(engine::ScreenOrientation orientation) final;
    void OnScreenOrientationChanged(engine::ScreenOrientation orientation) final;
    void OnStateChanged(IState& state);
};

} // namespace velmora
