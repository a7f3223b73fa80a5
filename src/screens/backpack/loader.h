#pragma once

#include "engine/base/ref.h"
#include "engine/tween/sequence.h"

namespace velmora {

namespace engine {
class Fields;
class Image;
class Transform;
} // namespace engine

/// A view's spinner, which runs only while it is shown.
struct Loader {
    /// What is shown and hidden, the part that turns, and the arc that fills.
    engine::Ref<engine::Transform> Content, Rotor;
    engine::Ref<engine::Image> Arc;

    bool IsShown() const;
    /// With the common loop, which lasts twice `spinnerSpeed`.
    void Show(float spinnerSpeed);
    void Show(const engine::Sequence& loop);
    void Hide();

    /// Lists the three parts among the fields of the view.
    void Describe(engine::Fields& f);

private:
    engine::Sequence _loaderSequence;
};

} // namespace velmora
