#pragma once

#include "engine/image/picture.h"

#include <span>
#include <vector>

namespace velmora::engine {

struct Atlas {
    Picture Sheet;
    /// Where each of the packed pictures lies, in the order in which they were given.
    std::vector<PixelRect> Areas;
};

/// Packs pictures into one sheet of at most `maxSide` pixels a side, scaling all of them down alike if they do not
/// fit. Padding lies only between pictures and the sheet is no larger than what it holds, so the sheet of a single
/// picture is that picture. Usable on any thread; throws PictureError when there is nothing to pack or no way to.
Atlas PackAtlas(std::span<const Picture> pictures, int padding, int maxSide);

} // namespace velmora::engine
