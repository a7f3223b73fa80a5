#pragma once

#include "engine/canvas/graphic.h"

namespace velmora::engine {

/// Shows what lies behind its rect, blurred. The colour multiplies that, and the alpha fades from sharp to blurred.
///
/// Fields: those of `Graphic`.
class BlurImage final : public Graphic {
public:
    void Draw(const Painter& painter) override;
};

} // namespace velmora::engine
