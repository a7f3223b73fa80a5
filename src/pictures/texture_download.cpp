#include "pictures/texture_download.h"

#include "engine/async/worker.h"
#include "engine/image/codecs.h"
#include "engine/net/http.h"

#include <memory>

namespace velmora {
namespace {

/// Behind a unique pointer, what a worker made is moved out of the task instead of copied.
struct DecodedDownload {
    std::vector<uint8_t> Bytes;
    engine::Picture Picture;
};

} // namespace

engine::Task<engine::TexturePtr> DownloadTexture(std::string url, engine::CancellationToken token) {
    engine::HttpResponse response = co_await engine::SendHttp({.Url = std::move(url)}, token);
    const auto decoded = co_await engine::RunOnWorker([body = std::move(response.Body)] {
        auto download = std::make_unique<DecodedDownload>();
        download->Bytes.assign(body.begin(), body.end());
        download->Picture = engine::DecodePicture(download->Bytes);
        return download;
    });
    token.ThrowIfCanceled();
    // The download as it came is what the texture keeps once its pixels are on the GPU.
    co_return engine::Texture::CreateEncoded(std::move(decoded->Picture), std::move(decoded->Bytes));
}

} // namespace velmora
