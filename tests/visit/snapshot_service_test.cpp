/*
 * Renders snapshots of a small room, reads the written PNG back and judges it by counting and
 * locating coloured pixels. The avatar is plain green and the one picture plain red, so a pixel's
 * colour tells which of them was drawn. The avatar's position decides which strip of the room is
 * seen, though the avatar itself must not appear in it.
 */
#include "data/storage/snapshot_files.h"
#include "engine/files/files.h"
#include "engine/image/codecs.h"
#include "room/room_fixture.h"
#include "visit/snapshot_service.h"

namespace velmora::test {
namespace {

using engine::Picture;

/// An empty room of 15 units with the avatar in it, in green, and a red picture of one unit at (9, 2).
class SnapshotServiceTest : public RoomFixture {
protected:
    SnapshotServiceTest() {
        Room().SetId("abc");
        const auto green = engine::Texture::Create(Picture(100, 400, {0, 255, 0, 255}));
        Room().SetupAvatarSprite(engine::Sprite::Create(green), 1.8f);
        Place(GalleryItemType::Decor, R"({"bounds": [{}]})", R"({"itemId": "red", "position": {"x": 9, "y": 2}})");
        Step();
    }

    GallerySnapshotService& Service() { return Resolve<GallerySnapshotService>(); }

    Picture SnapshotWithAvatarAt(float x) {
        Controller().SetAvatarPosition(x);
        Controller().Avatar()->Transform().SetPosition({x, 0, 0});
        Step();
        const std::string path = Await(Service().CreateSnapshot(Controller()));
        EXPECT_EQ(path, SnapshotFiles::GetSnapshotPath("abc"));
        const std::vector<uint8_t> file = engine::ReadFile(path);
        // The colour type of the header: 2 is RGB without alpha.
        EXPECT_EQ(file.at(25), 2);
        return engine::DecodePng(file);
    }

    static int Count(const Picture& picture, bool (*matches)(const engine::Pixel&)) {
        return static_cast<int>(std::ranges::count_if(picture.Pixels(), matches));
    }
    static bool IsRed(const engine::Pixel& pixel) { return pixel.R > 200 && pixel.G < 60 && pixel.B < 60; }
    static bool IsGreen(const engine::Pixel& pixel) { return pixel.G > 200 && pixel.R < 60 && pixel.B < 60; }
};

TEST_F(SnapshotServiceTest, ShowsTheStripAroundTheAvatarWithoutTheAvatar) {
    // With the avatar at 6, a strip of 2.6 units runs from 4.7 to 7.3, while the picture around 9
    // begins at 8.5.
    const Picture far = SnapshotWithAvatarAt(6);
    EXPECT_EQ(far.Size(), engine::Vector2Int(1800, 1600));
    EXPECT_EQ(Count(far, IsRed), 0) << "The strip is wider than 2.6 units.";
    EXPECT_EQ(Room().SnapshotAvatarPivot(), 0.5f);

    // 2.6 units over 1800 pixels: the picture of one unit is some 690 pixels wide, in the middle.
    const Picture near = SnapshotWithAvatarAt(9);
    EXPECT_EQ(Count(near, IsGreen), 0);
    // The same view is drawn with the avatar's layer included: green here shows that the zero
    // above comes from leaving the avatar out.
    const auto everything = engine::LayerMask::Everything().Without(engine::LayerMask::Of({"UI"}));
    EXPECT_GT(Count(Await(Service().GetSnapshot(Controller(), everything, nullptr))->Pixels(), IsGreen), 1000)
        << "The avatar is not where the snapshot looks.";
    const int row = near.Height() / 2;
    // Without a red pixel both stay -1, which gives a centre of -1 and a width of 1, and both
    // checks below fail.
    int left = -1, right = -1;
    for (int x = 0; x < near.Width(); ++x) {
        if (IsRed(near.At(x, row))) {
            right = x;
            if (left < 0)
                left = x;
        }
    }
    EXPECT_NEAR((left + right) / 2.0, 900, 8);
    // 1800 / 2.6 is about 692.3, so widths from 681 to 704 pixels pass.
    EXPECT_NEAR(right - left + 1, 1800 / 2.6, 12);
}

} // namespace
} // namespace velmora::test
