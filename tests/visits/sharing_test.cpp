#include "engine/files/files.h"
#include "engine/image/codecs.h"
#include "engine/inject/scene_context.h"
#include "support/screenshot_path.h"
#include "support/visit_test.h"
#include "visit/sharing_controller.h"

#include <cmath>

namespace velmora {
namespace {

using engine::Picture;
using sandbox::ShareResult;

/// Shares from the editor of `mika`'s room on the landscape screen of 1280 x 720.
class SharingVisitTest : public VisitTest {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;
    /// The footer's upper anchor is 0.125 of the screen's height.
    static constexpr int kFooter = 90;

    std::filesystem::path SharedFile() const { return DataFolder.Path() / "SharingSnapshot.png"; }

    /// Taps the share button and answers the "Share" that it sends.
    std::string StartSharing() {
        Tap("EditorShare");
        return WaitForEvent("Share");
    }
    /// Shares, answers with success and answers the picture.
    Picture Share() {
        const std::string message = StartSharing();
        Post(sandbox::ShareResultMessage(ShareResult::Success));
        WaitUntilShown("EditorBack");
        return engine::DecodePng(engine::ReadFile(sandbox::MessageText(message, "/data/path")));
    }

    static bool IsInk(const engine::Pixel& pixel) {
        return std::abs(pixel.R - 0x14) < 6 && std::abs(pixel.G - 0x16) < 6 && std::abs(pixel.B - 0x1A) < 6;
    }
    /// How wide the dark header is, across its middle.
    static int HeaderWidth(const Picture& picture) {
        const int row = picture.Height() - 77;
        int left = -1, right = -1;
        for (int x = 0; x < picture.Width(); ++x) {
            if (const engine::Pixel& pixel = picture.At(x, row); pixel.R < 60 && pixel.G < 60) {
                right = x;
                if (left < 0)
                    left = x;
            }
        }
        return left < 0 ? 0 : right - left + 1;
    }
};

TEST_F(SharingVisitTest, EveryAnswerOfTheHostGivesTheEditorBack) {
    Edit();
    // An answer that no share waits for does not end the next share's wait.
    Post(sandbox::ShareResultMessage(ShareResult::Success));
    Settle();
    TakeStory();

    const std::pair<ShareResult, std::string> answers[] = {{ShareResult::Success, "Success"},
                                                           {ShareResult::Dismissed, "Dismissed"},
                                                           {ShareResult::Unavailable, "Unavailable"}};
    std::optional<uint64_t> textureBytes;
    for (const auto& [result, name] : answers) {
        std::filesystem::remove(SharedFile());
        const Point back = Find("EditorBack").Center();
        const std::string message = StartSharing();
        EXPECT_EQ(sandbox::MessageText(message, "/data/path"), SharedFile().string()) << name;
        EXPECT_EQ(sandbox::MessageText(message, "/data/galleryId"), kGallery) << name;

        const std::vector<uint8_t> file = engine::ReadFile(SharedFile());
        if (result == ShareResult::Success)
            engine::ReplaceFile(ScreenshotPath("visit-share-picture"), file);
        const Picture picture = engine::DecodePng(file);
        ASSERT_EQ(picture.Size(), engine::Vector2Int(kWidth, kHeight + kFooter)) << name;
        // Rows count from the bottom: the footer's ink, then the floor of the room.
        EXPECT_TRUE(IsInk(picture.At(8, 8))) << name;
        EXPECT_TRUE(IsInk(picture.At(kWidth - 8, kFooter - 8))) << name;
        EXPECT_FALSE(IsInk(picture.At(8, kFooter + 8))) << name;
        EXPECT_GT(HeaderWidth(picture), 0) << name;

        // The host takes its time, and the module waits for it behind the overlay.
        StepSeconds(2);
        EXPECT_TRUE(IsShown("LoadingOverlay")) << name;
        Tap(back);
        Settle();
        EXPECT_FALSE(IsShown("ExitStay")) << name << ": the overlay let a touch through.";

        Post(sandbox::ShareResultMessage(result));
        WaitUntilHidden("LoadingOverlay");
        WaitUntilShown("EditorBack");
        EXPECT_TRUE(Log.Contains("Sharing completed with code: " + name));
        EXPECT_EQ(TakeStory(), (Texts{"share_sm_btn_clicked", "Share"})) << name;

        // The first share brings the overlay's art in; the pictures of each one go again.
        Settle();
        if (!textureBytes)
            textureBytes = Stats().texture_bytes;
        EXPECT_EQ(Stats().texture_bytes, *textureBytes) << name;
    }
    Screenshot("visit-shared");
}

TEST_F(SharingVisitTest, APictureThatCannotBeWrittenSendsNothingAndGivesTheEditorBack) {
    Edit();
    std::filesystem::create_directories(SharedFile() / "in-the-way");
    TakeStory();
    Tap("EditorShare");
    WaitUntilShown("LoadingOverlay");
    WaitUntilHidden("LoadingOverlay");
    WaitUntilShown("EditorBack");
    EXPECT_EQ(TakeStory(), (Texts{"share_sm_btn_clicked"}));
    EXPECT_GE(Log.TakeErrors(), 1);

    // Nothing was left open: the next share goes through.
    std::filesystem::remove_all(SharedFile());
    EXPECT_EQ(Share().Size(), engine::Vector2Int(kWidth, kHeight + kFooter));
    EXPECT_EQ(TakeStory(), (Texts{"share_sm_btn_clicked", "Share"}));
}

TEST_F(SharingVisitTest, TheOverlayGoesWithTheShareThoughAnObjectWasPickedUpMeanwhile) {
    Edit();
    const Point share = Find("EditorShare").Center();
    // One finger rests on the clock while another taps the share; the clock is picked up behind the overlay.
    Press(FindItem(kClock));
    Phone().Gallery().Touch(1, VELMORA_TOUCH_DOWN, share);
    Step();
    Phone().Gallery().Touch(1, VELMORA_TOUCH_UP, share);
    StepSeconds(0.4f);
    WaitForEvent("Share");
    EXPECT_TRUE(IsShown("LoadingOverlay"));

    Post(sandbox::ShareResultMessage(ShareResult::Dismissed));
    WaitUntilHidden("LoadingOverlay");
    EXPECT_TRUE(IsShown("BackpackDrop")) << "The clock was not picked up.";
    Release();
    WaitUntilShown("EditorBack");
}

TEST_F(SharingVisitTest, AnAnswerThatComesAfterTheVisitLeavesTheNextLoadCovered) {
    Edit();
    StartSharing();
    auto& slow = Backend().On("GET friends/api/player/noor").Stall();
    Request(VisitMode::Preview, "noor");
    StepUntil([&] { return slow.Hits() > 0; }, "the next load");

    Post(sandbox::ShareResultMessage(ShareResult::Success));
    Settle();
    EXPECT_TRUE(IsShown("LoadingOverlay")) << "The share took the overlay of a load away.";
    slow.Release();
    WaitForEvent("GalleryReady");
    WaitUntilHidden("LoadingOverlay");
    WaitUntilShown("PreviewBack");
}

TEST_F(SharingVisitTest, ALoadThatBeginsAsTheShareHandsTheRoomBackStaysCovered) {
    Edit();
    StartSharing();
    Post(sandbox::ShareResultMessage(ShareResult::Success));
    // The overlay fades out for 15 frames; the host's request comes in the middle of it.
    Step(5);
    ASSERT_TRUE(IsShown("LoadingOverlay"));
    auto& slow = Backend().On("GET friends/api/player/noor").Stall();
    Request(VisitMode::Preview, "noor");
    StepUntil([&] { return slow.Hits() > 0; }, "the next load");
    Settle();
    EXPECT_TRUE(IsShown("LoadingOverlay")) << "The share's hand-back took the overlay of a load away.";
    slow.Release();
    WaitForEvent("GalleryReady");
    WaitUntilHidden("LoadingOverlay");
    WaitUntilShown("PreviewBack");
}

TEST_F(SharingVisitTest, AVisitThatEndsWhileTheShareFadesInSharesNothing) {
    // The overlay fades in for 15 frames: the request comes at its start, and as it ends.
    for (const int frames : {1, 13}) {
        Edit();
        TakeStory();
        Tap("EditorShare");
        Step(frames);
        ASSERT_TRUE(IsShown("LoadingOverlay")) << frames;
        Preview("noor");
        Settle();
        EXPECT_FALSE(IsShown("LoadingOverlay")) << frames;
        const Texts story = TakeStory();
        EXPECT_EQ(std::ranges::count(story, "Share"), 0)
            << frames << ": the share went on for the visit that had gone.";
    }

    // Nothing of it is left open: the next edit shares.
    Edit();
    EXPECT_EQ(Share().Size(), engine::Vector2Int(kWidth, kHeight + kFooter));
}

TEST_F(SharingVisitTest, AVisitThatEndsWhileThePictureIsTakenSharesNothing) {
    Edit();
    TakeStory();
    Tap("EditorShare");
    // The popup opens as the picture is begun, which takes frames to make and write.
    auto& sharing = engine::SceneContext::Of("Gallery").GetContainer().Resolve<ISharingController>();
    StepUntil([&] { return sharing.IsOpen(); }, "the picture under way");
    ASSERT_EQ(std::ranges::count(TakeStory(), "Share"), 0);
    Preview("noor");
    Settle();
    EXPECT_FALSE(IsShown("LoadingOverlay"));
    EXPECT_EQ(std::ranges::count(TakeStory(), "Share"), 0) << "the share went on for the visit that had gone";

    // Nothing of it is left open: the next edit shares.
    Edit();
    EXPECT_EQ(Share().Size(), engine::Vector2Int(kWidth, kHeight + kFooter));
}

TEST_F(SharingVisitTest, TheOwnersNameShowsAsWrittenOrNotAtAll) {
    Edit();
    const int plain = HeaderWidth(Share());

    Backend().On("GET friends/api/player/mika").Answer(200, R"({"id": "mika", "shortName": "<b>Mika</b>"})");
    Edit();
    EXPECT_GT(HeaderWidth(Share()), plain + 100) << "The tags of the name were read as markup.";

    Backend().On("GET friends/api/player/mika").Answer(500);
    Edit();
    EXPECT_EQ(HeaderWidth(Share()), 0) << "The picture is headed where the owner is unknown.";
    Log.TakeErrors();
}

} // namespace
} // namespace velmora
