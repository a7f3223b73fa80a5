#include "engine/render/texture.h"
#include "support/visit_test.h"

#include <fmt/core.h>

namespace velmora {
namespace {

/// `mika`'s whole room, every picture of which is downloaded: what a lost surface must bring back.
class LostSurfaceVisitTest : public VisitTest {
protected:
    void SetUp() override { KeepWholeRoom(); }

    /// The picture on the screen, drawn again in a new context, is the same to the byte.
    void ExpectSamePictureAfterALostSurface(const std::string& when) {
        const std::vector<uint8_t> before = Pixels();
        LoseSurface();
        EXPECT_TRUE(Pixels() == before) << "a lost surface changed the picture " << when;
        // A second time, when every texture has already been restored once.
        LoseSurface();
        EXPECT_TRUE(Pixels() == before) << "a second lost surface changed the picture " << when;
    }

    /// Pictures leave their pixels to the GPU, or keep only their files while out of view: what stays in main memory
    /// is those files and the glyphs, a twentieth of the textures' size in the demo's rooms, where a second copy of
    /// every picture would be most of it.
    static void ExpectPixelsLeftToTheGpu(const std::string& when) {
        const engine::Texture::Totals textures = engine::Texture::Alive();
        EXPECT_LT(textures.KeptBytes, textures.Bytes / 10) << fmt::format(
            "{} of {} bytes of textures are kept in main memory {}", textures.KeptBytes, textures.Bytes, when);
    }
};

TEST_F(LostSurfaceVisitTest, BringsBackTheSamePictureAfterDownloadsAShareAndASave) {
    Edit();
    Settle();
    ExpectSamePictureAfterALostSurface("in the editor");
    ExpectPixelsLeftToTheGpu("in the editor");

    Tap("EditorShare");
    WaitForEvent("Share");
    Post(sandbox::ShareResultMessage(sandbox::ShareResult::Success));
    WaitUntilShown("EditorBack");
    Settle();
    ExpectSamePictureAfterALostSurface("after a share");

    ChooseToSave();
    Settle();
    ExpectSamePictureAfterALostSurface("while the avatar is placed");
    Tap("SnapshotDone");
    WaitForEvent("ExitGallery");

    Preview();
    Settle();
    ExpectSamePictureAfterALostSurface("in the next visit");
    ExpectPixelsLeftToTheGpu("in the next visit");
}

TEST_F(LostSurfaceVisitTest, BringsBackAnAnimatedPictureFromItsAtlas) {
    Preview("noor");
    Settle();
    ExpectSamePictureAfterALostSurface("in the salon");
    ExpectPixelsLeftToTheGpu("in the salon");
}

} // namespace
} // namespace velmora
