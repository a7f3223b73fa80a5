/*
 * Keeps one backdrop object per effect and shows or hides it along with the popup's view. The
 * opening hook has to run first, since it creates the backdrop that the activation hook uses
 * without a check. The fade starts its animation and returns a finished task, whereas the blur
 * hands its animation's task back to the flow, which waits for it.
 */
#include "ui/popups/backdrop_effects.h"

#include "core/commands/instantiate_actor_command.h"
#include "ui/layout/blur_actor.h"
#include "ui/layout/fader_actor.h"
#include "ui/popups/popup_view.h"

namespace velmora {

template <class Backdrop>
Backdrop& BackdropEffect<Backdrop>::PlaceBehind(IPopUpView& view) {
    // A backdrop is reused only while it still exists and sits under this very view; a popup whose
    // view is made anew gets a new one.
    if (!_fader || _fader->Transform().Parent() != &view.Transform())
        _fader = _instantiateActorCommand.template Execute<Backdrop>(view, false);
    _fader->Transform().SetAsFirstSibling();
    return *_fader;
}

template <class Backdrop>
void BackdropEffect<Backdrop>::OnDispose() {
    if (const auto fader = std::exchange(_fader, nullptr))
        fader->Destroy();
}

// The member templates are defined in this source file, so the two types in use have to be
// instantiated here for other sources to link.
template class BackdropEffect<IFaderActor>;
template class BackdropEffect<IBlurActor>;

engine::Task<> FadeEffect::OnOpeningAsync(View view, engine::CancellationToken) {
    PlaceBehind(*view).SetDurationInSeconds(_durationS);
    return {};
}

engine::Task<> FadeEffect::OnActivatedAsync(bool, View, engine::CancellationToken) {
    _fader->Show().Forget();
    return {};
}

engine::Task<> FadeEffect::OnDeactivatingAsync(bool, View, engine::CancellationToken) {
    if (_fader)
        _fader->Hide().Forget();
    return {};
}

engine::Task<> BlurEffect::OnOpeningAsync(View view, engine::CancellationToken) {
    PlaceBehind(*view).SetDurationS(_durationS);
    return {};
}

engine::Task<> BlurEffect::OnActivatedAsync(bool, View, engine::CancellationToken) {
    return _fader->Show();
}

engine::Task<> BlurEffect::OnDeactivatingAsync(bool, View, engine::CancellationToken) {
    return _fader ? _fader->Hide() : engine::Task<>();
}

} // namespace velmora
