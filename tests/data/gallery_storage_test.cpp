/*
 * Runs the storage service against real files in the test data folder and pictures served by the
 * test backend, then checks what a reload gives back. The path is usually the same: RecordOf loads
 * a record and points its preview at the backend, a save writes the record and fetches the
 * preview, and the getters read the result. Damaged files, odd ids, lost pictures and failing
 * writes are put in between, and a visit is expected to go on with defaults. The tests share the
 * config file and the data folder, so the order of calls within a test matters.
 */
#include "data/storage/gallery_storage_service.h"
#include "data/storage/snapshot_files.h"
#include "data_fixture.h"
#include "engine/base/platform.h"
#include "engine/files/file_replacement.h"
#include "engine/files/files.h"
#include "support/test_pictures.h"

namespace velmora::test {
namespace {

using engine::JsonForm;

engine::TexturePtr Plain(engine::Pixel color, int side = 2) {
    return engine::Texture::Create(engine::Picture(side, side, color));
}

class GalleryStorage : public DataFixture {
protected:
    GalleryStorage() : DataFixture(Seed().Player("ann").Picture("red.png", engine::Picture(4, 2, RedPixel))) {}

    // The address is set after loading, so it replaces whatever the load gave and the next save
    // looks for its picture on the test backend.
    StorageGalleryDataPtr RecordOf(const std::string& id, const std::string& preview = "red.png") {
        StorageGalleryDataPtr data = Await(Storage.LoadGalleryById(id));
        data->PreviewImageUrl = Backend.PictureUrl(preview);
        return data;
    }

    GalleryStorageService& Storage = Resolve<GalleryStorageService>();
    const std::string ConfigPath = engine::Host().DataFolder + "/StorageConfig.json";
};

TEST_F(GalleryStorage, FlagsLastUntilTheVersionChangesOrTheFileIsDamaged) {
    constexpr auto flag = &TooltipFlags::IsFirstTimeGalleryTooltipShowed;
    // Four kinds of damage: an empty file, broken JSON, JSON whose root is no object, and a sound
    // object of another version. The setters at the top of the loop write the flag anew after the
    // damage of the round before.
    for (const char* damage : {"", "{oops", "[1]", R"({"_version": "other", "IsFirstTimeGalleryOpen": true})"}) {
        Storage.SetTooltipShowed(flag);
        // Passing false does not undo the flag: it is still expected to be set after the reload.
        Storage.SetTooltipShowed(flag, false);
        Storage.LoadConfig();
        EXPECT_TRUE(Storage.Tooltips().*flag);
        EXPECT_TRUE(engine::Json::Parse(engine::ReadTextFile(ConfigPath))["IsFirstTimeGalleryOpen"].AsBool());

        engine::ReplaceFile(ConfigPath, std::string_view(damage));
        Storage.LoadConfig();
        EXPECT_FALSE(Storage.Tooltips().*flag) << damage;
    }
}

TEST_F(GalleryStorage, TheGalleryFileHasItsFixedForm) {
    StorageGalleryData data;
    data.Id = "g";
    data.Niches.push_back({{.ObjectId = "n", .InventoryObjectId = "n", .Position = {1, 2, 3}}, 4.5f});
    data.AvatarHeight = 4;
    // Counts top-level members, so the niche list is one of the 21 however many niches it holds. A
    // field added to or dropped from the file fails here.
    EXPECT_EQ(engine::Json::Parse(engine::WriteJson(data, JsonForm::File)).Members().size(), 21u);
    // Fixes the order of the first members and the lack of white space as well as their names.
    EXPECT_TRUE(engine::WriteJson(data, JsonForm::File).starts_with(R"({"_visitTime":{"_dateTime":""},"Id":"g",)"));
    EXPECT_EQ(engine::ReadJson<StorageGalleryData>(engine::WriteJson(data, JsonForm::File)).Niches.at(0).Width, 4.5f);

    const auto visitTime = [](const std::string& text) {
        return engine::ReadJson<StorageGalleryData>(R"({"_visitTime":{"_dateTime":")" + text + "\"}}").VisitTime();
    };
    const engine::DateTime then = *engine::ParseDateTime("2024-03-05T14:07:09Z");
    EXPECT_EQ(visitTime("2024-03-05T14:07:09Z"), then);
    // The same digits without T and Z must not be taken for the same moment.
    EXPECT_GT(visitTime("2024-03-05 14:07:09"), then);
}

TEST_F(GalleryStorage, AMissingOrDamagedFileGivesANewRecord) {
    EXPECT_EQ(RecordOf("g")->AvatarPosition, Config.EmptyAvatarPosition);
    // Preferences are written into a stored record, and none exists for this id until
    // SaveEmptyGallery below.
    EXPECT_THROW(Storage.SaveGalleryPreferences({.Id = "g"}), engine::FileError);

    Await(Storage.SaveEmptyGallery(engine::ReadJson<GalleryInstanceApiDtoPtr>(R"({"id": "g", "ownerId": "ann"})")));
    Storage.SaveGalleryPreferences({.Id = "g", .Name = "Den", .VisibilityType = GalleryVisibilityType::Anyone});
    const StorageGalleryDataPtr stored = RecordOf("g");
    // The preferences carried no owner, so "ann" shows that they were merged into the record and
    // did not replace it.
    EXPECT_EQ(std::tuple(stored->OwnerId, stored->Name, stored->Visibility),
              std::tuple("ann", "Den", GalleryVisibilityType::Anyone));
    EXPECT_EQ(stored->AvatarSprite, Config.EmptyAvatarSprite);
    EXPECT_FALSE(Storage.NeedReset());

    // The text breaks off inside the name; the half-read "De" must not survive into the new
    // record.
    engine::ReplaceFile(Storage.GalleryFilePath("g"), std::string_view(R"({"Name": "De)"));
    engine::ReplaceFile(SnapshotFiles::GetSnapshotPath("g"), std::string_view("no picture"));
    EXPECT_EQ(RecordOf("g")->Name, "");
    EXPECT_EQ(Await(Storage.GetGallerySnapshot("g")), Config.EmptySnapshot);
    EXPECT_FALSE(Storage.IsBusy());
}

TEST_F(GalleryStorage, AnUnsafeIdReachesNoPath) {
    // The explicit length keeps the zero character inside the id; without it the string would end
    // after "a".
    for (const std::string& id : {std::string("/../x"), std::string("a\\b"), std::string("a\0b", 3)}) {
        // Loading and saving for a visit carry on with such an id, while the direct saves below
        // throw.
        const StorageGalleryDataPtr data = Await(Storage.SaveGalleryFromDto(RecordOf(id)));
        EXPECT_EQ(Await(Storage.GetGallerySnapshot(id)), Config.EmptySnapshot);
        EXPECT_THROW(Storage.SaveGallery(*data), std::invalid_argument);
        EXPECT_THROW(Await(Storage.SavePlayerAvatar(id, Plain(RedPixel))), std::invalid_argument);
        EXPECT_THROW(Await(SnapshotFiles::SaveGallerySnapshot(id, Plain(RedPixel))), std::invalid_argument);
    }
    // Directories are visited too, so even an empty folder made for one of the ids would fail.
    for (const auto& file : std::filesystem::recursive_directory_iterator(engine::Host().DataFolder))
        EXPECT_EQ(file.path(), ConfigPath);
}

TEST_F(GalleryStorage, ThePreviewIsFetchedOnceAndNeitherItNorAFullDiskFailsAVisit) {
    Await(Storage.SaveGalleryFromDto(RecordOf("g", "gone.png")));
    EXPECT_FALSE(Storage.NeedReset());
    {
        // The predicate answers true for every file, so writes fail until the end of this block.
        const engine::FileWriteFaults fullDisk([](const auto&) { return true; });
        Await(Storage.SaveGalleryFromDto(RecordOf("g")));
        EXPECT_GT(Log.TakeErrors("StorageConfig.json"), 0);
    }
    // The count starts afresh here: the first save below fetches the picture and the second finds
    // it stored. A snapshot left by the earlier failed saves would make the count 0.
    Backend.ForgetRequests();
    Await(Storage.SaveGalleryFromDto(RecordOf("g")));
    Await(Storage.SaveGalleryFromDto(RecordOf("g")));
    EXPECT_EQ(Backend.Count("red.png"), 1);
    EXPECT_EQ(Await(Storage.GetGallerySnapshot("g"))->Pixels(), engine::Picture(4, 2, RedPixel));
}

TEST_F(GalleryStorage, OfTwoPicturesTheLaterWinsAndOnlyTheAvatarKeepsItsAlpha) {
    constexpr engine::Pixel faint{0, 0, 255, 9};
    // Started first but not awaited, so the 1000 by 1000 picture can still be in work when the 2
    // by 2 one is saved. Finishing late must not let it overwrite the newer picture.
    const auto slower = SnapshotFiles::SaveGallerySnapshot("g", Plain(RedPixel, 1000));
    Await(SnapshotFiles::SaveGallerySnapshot("g", Plain(faint)));
    Await(slower);
    // The snapshot comes back opaque although alpha 9 went in; the avatar below keeps the 9.
    EXPECT_EQ(Await(Storage.GetGallerySnapshot("g"))->Pixels(), engine::Picture(2, 2, BluePixel));

    Await(Storage.SavePlayerAvatar("bob", Plain(RedPixel)));
    // Saving the avatar of one player drops that of the other, as the last check shows.
    Await(Storage.SavePlayerAvatar("ann", Plain(faint)));
    EXPECT_EQ(Await(Storage.GetPlayerAvatar("ann"))->Pixels().At(0, 0), faint);
    EXPECT_FALSE(Await(Storage.GetPlayerAvatar("bob")));
}

TEST_F(GalleryStorage, ObjectIdsAndSummaries) {
    // The order counts: 10005 is kept and moves the counter on, 9000 is replaced by the next
    // number, 10006, and "abc" is kept without using a number up. That leaves 10007 for UniqueId.
    for (const auto& [given, kept] : {std::pair("10005", "10005"), {"9000", "10006"}, {"abc", "abc"}}) {
        const auto object = std::make_shared<StorageGalleryObject>(StorageGalleryObject{.ObjectId = given});
        Storage.EnqueueLoadedObject(object);
        EXPECT_EQ(object->ObjectId, kept);
    }
    EXPECT_EQ(Storage.UniqueId(), "10007");

    GalleryInfoDto open, misspelt;
    open.Visibility = "Anyone";
    // Differs by case alone and is not taken for "Anyone": despite its recent visit this gallery
    // sorts after the open one.
    misspelt.Visibility = "anyone";
    misspelt.VisitTime = engine::UtcNow();
    open.Init();
    misspelt.Init();
    EXPECT_EQ(Storage.GalleriesSorting(open, misspelt), -1);
    open.SetVisibilityType(GalleryVisibilityType::OnlyMe);
    EXPECT_EQ(Storage.GalleriesSorting(open, misspelt), 1);
}

} // namespace
} // namespace velmora::test
