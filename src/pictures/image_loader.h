#pragma once

#include "engine/scene/routine.h"

#include <string>

namespace velmora::engine {
class Image;
}

namespace velmora::ImageLoader {

/// Downloads a picture, past the cache, into `image` and gives the image a quarter of the picture's size. A failure is
/// logged and leaves the image as it was; an empty address does nothing. The routine runs on `caller`: deactivating
/// that drops the download. The texture lives for as long as the image shows it.
engine::Routine LoadImageFromURL(engine::Component& caller, std::string imageUrl, engine::Ref<engine::Image> image);

} // namespace velmora::ImageLoader
