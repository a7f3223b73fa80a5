/*
 * Plays whole gallery sessions against a test backend: signing in, fetching a gallery, building
 * the room from it, saving it and reading back what was stored. A load has several stages, and the
 * room counts as ready once the repository has raised its end event. The avatar's picture comes
 * separately and may arrive later, even after another gallery has been opened. The tests change
 * fetched records before loading them, to see what the room refuses, what it keeps and what it
 * saves.
 */
#include "bridge/flutter_dto.h"
#include "bridge/host_messages.h"
#include "engine/base/platform.h"
#include "engine/net/http.h"
#include "engine/serial/json.h"
#include "model/gallery_storage_service.h"
#include "room/room_fixture.h"
#include "support/demo_folder.h"
#include "support/test_backend.h"

namespace velmora::test {
namespace {

using engine::Vector2;

class RoomLoadTest : public RoomFixture {
protected:
    RoomLoadTest() {
        // Signs in as the host would, with a token, a user and the address of the test backend.
        // The requests below depend on it.
        engine::HostEvents().MessageEvent.Raise(
            engine::WriteJson(FlutterTokenData({Backend.Token("mika"), "mika", Backend.Url()})));
        Repository().GalleryEndLoadEvent.Add(this, [this] { _hasEnded = true; });
    }

    IGalleryStorageService& Storage() const { return Resolve<IGalleryStorageService>(); }
    GalleryInstanceApiDtoPtr Fetch(const std::string& user) {
        return Await(Repository().GetGalleryDtoByUserId(user, {})).Data();
    }
    void Load(GalleryInstanceApiDtoPtr gallery) {
        // Cleared before loading starts, because the event may come while the load is still being
        // awaited. Clearing it later could lose the event, and the wait would not end.
        _hasEnded = false;
        Await(Repository().LoadGallery(gallery, Await(Storage().LoadGalleryById(gallery->Id)), "", {}));
        StepUntil([this] { return _hasEnded; });
        Controller().GalleryReady();
    }
    void AwaitAvatar() {
        // The end of a load does not cover the avatar, so a test that needs it has to wait for it
        // as well.
        StepUntil([this] { return Controller().Avatar()->IsActive(); });
    }
    GalleryInstanceApiDtoPtr Save() {
        // Saving needs a picture file. The empty snapshot serves, renamed to carry the gallery's
        // id, which ties this helper to mika's gallery.
        const std::filesystem::path empty = Await(Storage().CreateEmptyGallerySnapShot());
        const auto snapshot = empty.parent_path() / "GallerySnapshot_gallery-mika.png";
        std::filesystem::rename(empty, snapshot);
        EXPECT_TRUE(Await(Repository().SaveGallery(Controller(), snapshot, {})).Data());
        // Returns what the backend has stored, not the client's own records, so the tests see what
        // really went over the wire.
        return std::make_shared<GalleryInstanceApiDto>(
            engine::ReadJson<GalleryInstanceApiDto>(Backend.Stored("gallery", "gallery-mika")));
    }
    static GalleryItemApiDtoPtr RecordOf(const GalleryInstanceApiDto& gallery, const std::string& id) {
        for (const GalleryItemApiDtoPtr& record : *gallery.Items)
            if (record->ItemId == id)
                return record;
        // Thrown with the id, so that a lost item is named in the failure.
        throw std::out_of_range(id + " is not in the gallery");
    }
    // Takes the first sneaker, of which the gallery must have one, and copies the record, so that
    // changing the copy's parent or position leaves the original alone.
    static GalleryItemApiDtoPtr CopyOfASneaker(const GalleryInstanceApiDto& gallery, const std::string& id) {
        auto copy = std::make_shared<GalleryItemApiDto>(
            **std::ranges::find_if(*gallery.Items, [](const auto& record) { return record->Type == "SNEAKER"; }));
        copy->ItemId = id;
        return copy;
    }

    /// Of mika's sneakers, those that the room does not show: the backend takes no other sneakers into her gallery.
    std::vector<std::string> SpareSneakers(const GalleryInstanceApiDto& gallery) const {
        std::vector<std::string> spares;
        const engine::Json sneakers = engine::Json::Parse(Backend.StoredOf("sneaker", "mika"));
        for (const engine::Json& sneaker : sneakers.Items())
            if (std::ranges::none_of(*gallery.Items,
                                     [&](const auto& record) { return record->ItemId == sneaker["id"].AsText(); }))
                spares.push_back(sneaker["id"].AsText());
        return spares;
    }

    TestBackend Backend{DemoFolder()};

private:
    bool _hasEnded = false;
};

TEST_F(RoomLoadTest, TheDemoRoomsAreBuiltWhole) {
    // Both rooms are loaded in the same run, so the second also has to clear away the first.
    for (const auto& [user, width] : {std::pair("mika", 20), {"noor", 15}}) {
        const auto gallery = Fetch(user);
        Load(gallery);
        AwaitAvatar();
        EXPECT_EQ(Controller().WorldWidth(), width);
        // No item was turned away while the room was being built.
        EXPECT_EQ(Controller().GetAllGalleryItemsId().size(), gallery->Items->size());
        Screenshot(std::string("room_") + user);
        for (const float pull : {-0.3f, 0.5f}) {
            // The points are -30 and 50, beyond either room, so each picture is taken at an end
            // and shows the room pulled outwards from there.
            Camera().TeleportToGalleryPoint(pull * 100);
            Resolve<IGalleryCameraActor>().Drag(pull, false);
            Screenshot(std::string("room_") + user + (pull < 0 ? "_left" : "_right"));
        }
    }
    SetScreenSize(2400, 1080);
    Step(3);
    Screenshot("room_wide");
}

TEST_F(RoomLoadTest, SavingAnUntouchedRoomKeepsEveryItemParentAndPosition) {
    const auto before = Fetch("mika");
    Load(before);
    // The saved gallery is loaded and saved once more, so that a small shift on each round, or a
    // record that cannot be read back, would show.
    Load(Save());
    const auto after = Save();
    ASSERT_EQ(after->Items->size(), before->Items->size());
    for (const GalleryItemApiDtoPtr& record : *before->Items) {
        SCOPED_TRACE(*record->ItemId);
        const auto saved = RecordOf(*after, *record->ItemId);
        // A missing position counts as the origin and a missing parent as an empty one. The depth
        // is not compared.
        const Vector3Dto position = record->Position.value_or(Vector3Dto());
        EXPECT_EQ(saved->ParentId.value_or(""), record->ParentId.value_or(""));
        EXPECT_THAT(Vector2(saved->Position.value_or(Vector3Dto()).ToVector3()), IsNear(position.X, position.Y));
    }
}

TEST_F(RoomLoadTest, ItemsWithoutAContainerOrAFreeSlotLeaveTheRoomAndAreSaved) {
    const auto gallery = Fetch("mika");
    const std::vector<std::string> spares = SpareSneakers(*gallery);
    ASSERT_GE(spares.size(), 2u);
    const auto orphan = CopyOfASneaker(*gallery, spares[0]);
    // No item has this id, so there is nothing to hang the sneaker on.
    orphan->ParentId = "gone";
    const auto astray = CopyOfASneaker(*gallery, spares[1]);
    // The sneaker has to have a container, or moving it would not test the search for a slot.
    ASSERT_FALSE(astray->ParentId.value_or("").empty());
    // Far above its container, where no slot is near.
    astray->Position->Y += 40;
    Load(gallery);
    // The first load is there to find a picture that really hangs in a slot. A copy of its record
    // then claims the same place.
    const auto picture = Room().GetSlotsForType(GalleryItemType::Picture).front()->Items().at(0);
    const auto rival = std::make_shared<GalleryItemApiDto>(*RecordOf(*gallery, picture->Id()));
    rival->ItemId = "rival";
    gallery->Items->insert(gallery->Items->end(), {orphan, astray, rival});

    Load(gallery);
    // One error for each of the three items that found no place.
    EXPECT_EQ(Log.TakeErrors(""), 3);
    EXPECT_THAT(Controller().GetAllGalleryItemsId(),
                testing::Each(testing::AllOf(testing::Ne(spares[0]), testing::Ne(spares[1]), testing::Ne("rival"))));
    // The three are not in the room, yet they are saved with the rest, so a failed placement does
    // not cost the user an item.
    EXPECT_EQ(Save()->Items->size(), gallery->Items->size());
}

TEST_F(RoomLoadTest, NeitherStylesNorALateAvatarPassIntoTheNextGallery) {
    Load(Fetch("mika"));
    AwaitAvatar();
    // Mika's own avatar texture, to be compared at the end with what is shown then.
    const auto own = Controller().Avatar()->SpriteRenderer()->Sprite()->Texture();
    const auto bare = Fetch("mika");
    bare->Items->clear();

    const auto noor = engine::ReadJson<PlayerDto>(Backend.Stored("player", "noor"));
    // Holds back noor's avatar picture, found by the last part of its address, so that it can
    // arrive after her gallery has been left.
    auto& download = Backend.On(noor.AvatarOnlyPreviewUrl.substr(noor.AvatarOnlyPreviewUrl.rfind('/'))).Stall();
    Load(Fetch("noor"));
    // The download must have begun before the next gallery is opened, or there would be nothing to
    // come late.
    StepUntil([&] { return download.Hits() == 1; });
    // Makes sure that there was a style to carry over; without it the check below would prove
    // nothing.
    ASSERT_TRUE(Controller().CurrentWallStyle());
    Load(bare);
    download.Release();
    StepUntil([] { return engine::LiveTransferCount() == 0; });
    // Gives the late picture time to be decoded and shown, if anything still wanted to show it.
    Step(60);
    EXPECT_FALSE(Controller().CurrentWallStyle() || Controller().CurrentFloorStyle() ||
                 Controller().CurrentBackground());
    EXPECT_EQ(Controller().Avatar()->SpriteRenderer()->Sprite()->Texture(), own);
    Screenshot("room_empty");
}

TEST_F(RoomLoadTest, WithoutMetadataTheRoomIsOneSectionWideAndMovesNothing) {
    // Every reading of the metadata, the first of which the add-space popup makes as soon as there is a token. The
    // gallery itself comes by its id.
    Backend.On("GET avatars/api/users/me/gallery-instances").Answer(500);
    const auto gallery = Await(Repository().GetGalleryDtoByGalleryId("mika", "gallery-mika", {})).Data();
    ASSERT_TRUE(gallery);
    const auto far = CopyOfASneaker(*gallery, "far");
    far->ParentId = "";
    // Beyond the single section of 15 that the room will have.
    far->Position = Vector3Dto(18, 0, 0);
    gallery->Items = {{far}};
    // A size left from before, which the load has to replace with one whole section.
    Room().SetupGallerySize(1);
    Load(gallery);
    AwaitAvatar();
    EXPECT_GT(Log.TakeErrors(""), 0);
    EXPECT_EQ(Room().Id(), "gallery-mika");
    EXPECT_EQ(Controller().WorldWidth(), 15);
    // The item keeps its place at 18 although the room ends at 15: it is neither moved inside nor
    // dropped.
    EXPECT_FLOAT_EQ(Controller().FloorItems().at(0)->Position().x, 18);
}

} // namespace
} // namespace velmora::test
