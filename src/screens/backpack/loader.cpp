/*
 * Runs a view's spinner by tying an endless animation to the visibility of its content, so that
 * showing starts the loop and hiding kills it.
 */
#include "screens/backpack/loader.h"

#include "core/animation_helper.h"
#include "engine/canvas/image.h"
#include "engine/scene/scene_object.h"

namespace velmora {

bool Loader::IsShown() const {
    return Content->Owner().IsActiveSelf();
}

void Loader::Show(float spinnerSpeed) {
    Show(AnimationHelper::RotateSpinnerSequence(spinnerSpeed, *Arc, *Rotor));
}

void Loader::Show(const engine::Sequence& loop) {
    Content->Owner().SetActive(true);
    // Showing again while shown replaces the loop; left alive, the old one would keep animating
    // the same parts.
    std::exchange(_loaderSequence, loop).Kill();
    loop.SetLoops(engine::Tween::Endless).Play();
}

void Loader::Hide() {
    _loaderSequence.Kill();
    Content->Owner().SetActive(false);
}

void Loader::Describe(engine::Fields& f) {
    f("_loaderContent", Content)("_loader", Rotor)("_loaderIcon", Arc);
}

} // namespace velmora
