/*
 * Downloads pictures from a local server into an image and checks its size, what failures leave
 * behind and who keeps the texture alive. Each download runs as a routine of the component that
 * asked for it, here the image itself, so it ends when that object is deactivated.
 */
#include "engine/base/bytes.h"
#include "engine/canvas/image.h"
#include "engine/image/codecs.h"
#include "engine/net/http.h"
#include "pictures/image_loader.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace velmora {
namespace {

struct ImageLoaderTest : EngineTest {
    ImageLoaderTest() {
        using httplib::Request, httplib::Response;
        Server->Get("/face", [](const Request&, Response& out) {
            out.body = engine::AsText(engine::EncodePng({40, 20}));
        });
        Server->Get("/junk", [](const Request&, Response& out) { out.body = "junk"; });
        Server->Get("/stall", [this](const Request&, Response&) { Server.HoldUntil(Never); });
    }

    void Load(const std::string& url) {
        // The image is both the caller that runs the routine and the target that shows the
        // picture.
        const engine::Routine routine = ImageLoader::LoadImageFromURL(*Image, url, Image);
        StepUntil([&] { return !routine.IsRunning(); });
    }

    // Declared before the server, so that it is destroyed after it: a stalled handler may read it
    // until the server is gone.
    const std::atomic<bool> Never = false;
    test::LoopbackServer Server;
    engine::Ref<engine::Image> Image = engine::SceneObject::CreateRect("Face").AddComponent<engine::Image>();
};

TEST_F(ImageLoaderTest, SizesTheImageKeepsItOnFailureAndReleasesTheTextureWithIt) {
    Load(Server.Url("/face"));
    // Held weakly, or the test itself would keep the texture alive past the end.
    const std::weak_ptr<engine::Texture> texture = Image->Sprite()->Texture();
    EXPECT_EQ(Image->RectTransform().Size(), engine::Vector2(10, 5));

    for (const std::string& url : {std::string(), Server.Url("/missing"), Server.Url("/junk")})
        Load(url);
    // Three loads bring no picture, but they log two errors between them.
    EXPECT_EQ(Log.TakeErrors(), 2);
    EXPECT_EQ(Image->Sprite()->Texture(), texture.lock());

    Image->Owner().Destroy();
    Step(2);
    EXPECT_TRUE(texture.expired());
}

TEST_F(ImageLoaderTest, DeactivatingTheCallerDropsTheDownload) {
    ImageLoader::LoadImageFromURL(*Image, Server.Url("/stall"), Image);
    EXPECT_EQ(engine::LiveTransferCount(), 1);

    Image->Owner().SetActive(false);
    Step(3);
    EXPECT_EQ(engine::LiveTransferCount(), 0);
}

} // namespace
} // namespace velmora
