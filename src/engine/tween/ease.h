#pragma once

namespace velmora::engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, InBack, OutBack };

/// Maps progress from 0 to 1. Both ends are exact; the Back curves overshoot in between.
float Evaluate(Ease ease, float progress);

} // namespace velmora::engine
