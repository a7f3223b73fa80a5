#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/render/texture.h"

#include <string>

namespace velmora {

/// Fetches a picture from a complete address, with no header and past the cache, and decodes it on a worker. The
/// texture keeps the bytes as they came, from which it decodes its pixels again when it needs them after the upload.
/// Fails with engine::HttpError or engine::PictureError; cancelling aborts the download.
engine::Task<engine::TexturePtr> DownloadTexture(std::string url, engine::CancellationToken token = {});

} // namespace velmora
