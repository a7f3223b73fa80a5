#include "pictures/texture_download.h"

#include "engine/async/worker.h"
#include "engine/base/bytes.h"
#include "engine/image/codecs.h"
#include "engine/net/http.h"

#include <memory>

namespace velmora {

engine::Task<engine::TexturePtr> DownloadTexture(std::string url, engine::CancellationToken token) {
    engine::HttpResponse response = co_await engine::SendHttp({.Url = std::move(url)}, token);
    // Behind a unique pointer the pixels are moved out of the task instead of copied.
    const auto picture = co_await engine::RunOnWorker([body = std::move(response.Body)] {
        return std::make_unique<engine::Picture>(engine::DecodePicture(engine::AsBytes(body)));
    });
    token.ThrowIfCanceled();
    co_return engine::Texture::Create(std::move(*picture));
}

} // namespace velmora
