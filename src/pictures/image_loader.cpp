/*
 * Downloads a texture, wraps it in a sprite and sizes the image to it, logging HTTP and picture
 * errors instead of passing them on.
 */
#include "pictures/image_loader.h"

#include "engine/canvas/image.h"
#include "engine/log/log.h"
#include "engine/net/http_message.h"
#include "pictures/texture_download.h"

namespace velmora::ImageLoader {
namespace {

// An 800 by 400 picture gives a 200 by 100 image.
constexpr float ImageSizeMultiplier = 0.25f;

struct CancelOnExit : engine::CancellationSource {
    ~CancelOnExit() { Cancel(); }
};

} // namespace

engine::Routine LoadImageFromURL(engine::Component&, std::string imageUrl, engine::Ref<engine::Image> image) {
    if (imageUrl.empty())
        co_return;
    // Lives in the routine's frame, so its token is cancelled however the routine ends, even when
    // it is dropped at the wait.
    const CancelOnExit download;
    try {
        const engine::TexturePtr texture = co_await DownloadTexture(imageUrl, download.Token());
        // The image may have been destroyed during the wait.
        if (!image)
            co_return;
        image->SetSprite(engine::Sprite::Create(texture));
        image->RectTransform().SetSizeDelta(engine::Vector2(texture->Size()) * ImageSizeMultiplier);
    } catch (const engine::HttpError& error) {
        engine::LogError("{}", error.what());
    } catch (const engine::PictureError& error) {
        engine::LogError("{}", error.what());
    }
}

} // namespace velmora::ImageLoader
