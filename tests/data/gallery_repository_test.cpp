/*
 * Runs the gallery repository against a seeded backend and a bare room, and checks what is loaded,
 * in which order, and what a save sends back. A typical test fetches a gallery, loads it, changes
 * the room or makes the backend misbehave, then saves and compares the stored records. The room
 * follows the repository's events, while the fixture writes the same events to a list that shows
 * their order and when a load has ended. A save is accepted only for the gallery that was last
 * loaded to its end. Records that could not be placed are kept aside by the repository and sent
 * again with each save, which many of the tests rely on.
 */
#include "bare_room.h"
#include "core/panel_lock.h"
#include "data/gallery/gallery_backend_repository.h"
#include "data/storage/gallery_storage_service.h"
#include "data/storage/snapshot_files.h"
#include "data_fixture.h"
#include "engine/files/files.h"
#include "support/test_pictures.h"

#include <fmt/ranges.h>

#include <set>

namespace velmora {

// The fixture's JSON names these components, so they have to be registered under exactly these
// names.
VELMORA_COMPONENT(BareSlot);
VELMORA_COMPONENT(BareObject);
VELMORA_COMPONENT(BareSlotItem);
VELMORA_COMPONENT(BareRoom);

} // namespace velmora

namespace velmora::test {
namespace {

using engine::Json;
using engine::Ref;
using Ids = std::multiset<std::string>;

constexpr const char* Sneaker = R"({"type": 2})";
constexpr const char* Shelf = R"({"type": 16})";
constexpr const char* Wall = R"({"type": 512})";

// Properties and position are inserted as raw JSON and must be valid on their own, which also lets
// a caller pass null or damaged text. The doubled braces leave a literal {backend} in the address,
// for the seed to deal with.
std::string Record(std::string_view id, std::string_view properties, std::string_view parent = "",
                   std::string_view picture = "red.png", std::string_view position = R"({"x": 1, "y": 2, "z": 0})") {
    return fmt::format(R"({{"itemId": "{}", "parentId": "{}", "imageUrl": "{{backend}}/pictures/{}", "categoryId": "c",
        "templateIdentifier": "t", "position": {}, "rotation": null, "scale": 1, "type": "GALLERY_ITEM",
        "properties": {}, "nft": false}})",
                       id, parent, picture, position, properties);
}

// Only the year is passed: "2024" becomes 2024-01-01T00:00:00Z.
std::string GalleryOf(std::string_view id, const std::vector<std::string>& records, std::string_view created = "2020") {
    return fmt::format(R"({{"id": "{}", "createdAt": "{}-01-01T00:00:00Z", "items": [{}]}})", id, created,
                       fmt::join(records, ","));
}

Seed GallerySeed() {
    Seed seed;
    // gone.png is deliberately not among these, so an item that uses it fails to load.
    for (const char* name : {"red.png", "slow.png", "mask.png"})
        seed.Picture(name, engine::Picture(4, 2, RedPixel));
    constexpr int CrowdSize = 400;
    std::vector<std::string> crowd;
    crowd.reserve(CrowdSize);
    // The backend takes only a gallery's own sneakers.
    for (int i = 0; i < CrowdSize; ++i) {
        // Odd numbers get the picture that does not exist. Of 400 records 200 can be shown, and
        // there are only two different addresses to fetch.
        crowd.push_back(Record(std::to_string(i), Sneaker, "", i % 2 ? "gone.png" : "red.png"));
        seed.Sneaker("ann", fmt::format(R"({{"id": "{}"}})", i));
    }

    for (const char* sneaker : {"shoe", "pushed out", "no picture", "on lost shelf", "orphan"})
        seed.Sneaker("ann", fmt::format(R"({{"id": "{}"}})", sneaker));
    // User "new" owns two oak shelves but no gallery, as the starter gallery tests need. Of the
    // galleries of "ann", "home" carries the latest year and is therefore the one that Own
    // returns. "damaged" holds 15 records, of which only two end up in the room; the others each
    // fail in their own way.
    seed.Category(R"({"id": "shelves", "name": "SHELVES"})")
        .Template(R"({"id": "oak", "categoryId": "shelves", "imageUrl": "{backend}/pictures/red.png",
                      "avatarItemGalleryProperties": {"type": 16}})")
        .Item("new", R"({"id": "oak-1", "templateId": "oak"})")
        .Item("new", R"({"id": "oak-2", "templateId": "oak"})")
        .Gallery("ann", GalleryOf("crowd", crowd))
        .Gallery("ann",
                 GalleryOf("home",
                           {Record("shoe", Sneaker, "shelf"), Record("shelf", Shelf), Record("paint", Wall),
                            Record("window", R"({"type": 8192, "maskImageUrl": "{backend}/pictures/mask.png"})")},
                           "2024"))
        .Gallery(
            "ann",
            GalleryOf("damaged",
                      {Record("shelf", Shelf), Record("pushed out", Sneaker, "shelf"), Record("shoe", Sneaker, "shelf"),
                       Record("no text", R"("")"), Record("null text", "null"), Record("junk", R"("{oops")"),
                       Record("null", R"("null")"), Record("future", R"({"type": 1, "x": 1})"),
                       Record("no picture", Sneaker, "shelf", "gone.png"), Record("lost shelf", Shelf, "", "gone.png"),
                       Record("on lost shelf", Sneaker, "lost shelf"), Record("orphan", Sneaker, "nobody"),
                       Record("nowhere", Shelf, "", "red.png", "null"),
                       Record("no mask", R"({"type": 8192, "maskImageUrl": "{backend}/gone"})"),
                       Record("lost paint", Wall, "", "gone.png")}))
        .Gallery("bob", GalleryOf("slow", {Record("late", Shelf, "", "slow.png"), Record("next", Shelf)}));
    return seed;
}

// Joins the repository, a room that follows it and a log of its events. Load has to come before
// Save, since the repository refuses a room whose gallery it has not finished loading.
class GalleryRepository : public DataFixture {
protected:
    GalleryRepository() : DataFixture(GallerySeed()), Repository(Resolve<GalleryBackendRepository>()) {
        engine::MountAssetFile("bare/object.json", R"({"components": {"BareObject": {}}})");
        engine::MountAssetFile("bare/item.json", R"({"components": {"BareSlotItem": {}}})");
        // The repository is already resolved here, but the container holds the address of
        // Templates, so these values still take effect.
        Templates.Container = Templates.Window = "bare/object";
        Templates.Sneaker = "bare/item";
        Room = Spawn(R"({"components": {"BareRoom": {}}})").RequireComponent<BareRoom>();
        Room->Follow(Repository);

        // Each handler adds one line, so a load reads as "home key", "start", "data", the item ids
        // and "end". An item that fails outside a load adds "failed" and its id.
        Repository.InitializeChatEvent.Add(this, [this](auto& id, auto& key) { Events.push_back(id + " " + key); });
        Repository.GalleryStartLoadEvent.Add(this, [this] { Events.push_back("start"); });
        Repository.GalleryDataLoadedEvent.Add(this, [this] { Events.push_back("data"); });
        Repository.ItemLoadedEvent.Add(this, [this](auto&, auto& record) { Events.push_back(*record->ItemId); });
        Repository.StyleLoadedEvent.Add(this, [this](auto& record, auto&) { Events.push_back(*record->ItemId); });
        Repository.ItemFailedEvent.Add(this, [this](auto& record) { Events.push_back("failed " + *record->ItemId); });
        Repository.GalleryEndLoadEvent.Add(this, [this] { Events.push_back("end"); });
    }

    GalleryInstanceApiDtoPtr Fetch(const std::string& id) {
        return Await(Repository.GetGalleryDtoByGalleryId("", id, {})).Data();
    }
    GalleryResult Own() { return Await(Repository.GetGalleryDtoByUserId("", {})); }
    // Returns when LoadGallery does, which may be well before the pictures have arrived; tests of
    // unfinished loads use this instead of Load.
    void Begin(GalleryInstanceApiDtoPtr gallery, engine::CancellationToken token = {}) {
        Events.clear();
        Await(Repository.LoadGallery(gallery, std::make_shared<StorageGalleryData>(), "key", token));
    }
    void Load(GalleryInstanceApiDtoPtr gallery) {
        Begin(gallery);
        // Events is not empty at this point, because LoadGallery has already raised its first
        // events.
        StepUntil([&] { return Events.back() == "end"; });
    }
    // The snapshot is first written to a file under the room's id, and the result of that is
    // handed to SaveGallery, which uploads the picture before it sends the gallery.
    GalleryResult Save() {
        const auto snapshot = engine::Texture::Create(engine::Picture(2, 2, BluePixel));
        return Await(
            Repository.SaveGallery(*Room, Await(SnapshotFiles::SaveGallerySnapshot(Room->Id(), snapshot)), {}));
    }
    /// The records that the backend holds, by id.
    std::multimap<std::string, std::string> Stored(const std::string& galleryId) {
        // A multimap keeps two records with the same id apart, so a record that is saved twice
        // shows up in the size.
        std::multimap<std::string, std::string> records;
        const GalleryInstanceApiDtoPtr gallery = Fetch(galleryId);
        for (const auto& record : *gallery->Items)
            records.emplace(*record->ItemId, engine::WriteJson(record));
        return records;
    }
    // Saves first and then reads back from the backend, so the ids are those really stored. As a
    // multiset they reveal duplicates as well as losses.
    Ids SavedIds() {
        EXPECT_TRUE(Save().Success());
        Ids ids;
        for (const auto& [id, record] : Stored(Room->Id()))
            ids.insert(id);
        return ids;
    }
    void AddFromBackpack(const std::string& id, const char* properties, const std::string& picture = "red.png") {
        // Writing the properties through Json turns them into a quoted string, since the record
        // carries its properties as text and not as an object.
        auto record = engine::ReadJson<GalleryItemApiDtoPtr>(Record(id, Json(properties).Write()));
        // This record does not pass through the seed, so the {backend} placeholder has to be
        // replaced by a real address.
        record->ImageUrl = Backend.PictureUrl(picture);
        Repository.LoadGalleryItem(record);
    }

    GalleryBackendRepository& Repository;
    Ref<BareRoom> Room;
    std::vector<std::string> Events;
};

TEST_F(GalleryRepository, FindsTheNewestGalleryOrElseTheFirst) {
    // In the first case "b" and "c" share the newest date and the earlier one wins. A date that
    // cannot be read loses even to 1900, and if no date can be read, the first instance that is
    // not null is taken. An empty list is a success without data.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"id":"a","createdAt":"2020-01-01"},null,{"id":"b","createdAt":"2021-01-01"},{"id":"c","createdAt":"2021-01-01"}])",
         "b"},
        {R"([{"id":"a","createdAt":"soon"},{"id":"b","createdAt":"1900-01-01"}])", "b"},
        {R"([null,{"id":"a","createdAt":"soon"},{"id":"b"}])", "a"},
        {"[]", "none"},
    };
    for (const auto& [instances, expected] : cases) {
        Backend.On("GET me/gallery-instances").Once().Answer(200, fmt::format(R"({{"instances":{}}})", instances));
        const GalleryResult result = Own();
        EXPECT_TRUE(result.Success());
        EXPECT_EQ(result.Data() ? result.Data()->Id : "none", expected);
    }
    // A body of null is a failure, unlike the empty list above.
    Backend.On("GET me/gallery-instances").Once().Answer(200, "null");
    EXPECT_FALSE(Own().Success());
    Backend.On("GET me/gallery-instances").Once().Answer(500);
    EXPECT_NE(Own().Error(), "");
    EXPECT_FALSE(Await(Repository.GetGalleryDtoByGalleryId("", "..", {})).Success());
}

TEST_F(GalleryRepository, TheOwnGalleryIsCachedForOneUserOfOneBackendAndNeverChangedByALoad) {
    // Kept as text, because comparing the object with itself later could not show a change.
    const std::string before = engine::WriteJson(Own().Data());
    Load(Own().Data());
    // The sorting order is changed in the room only. It has to be 0 again after the reload, which
    // shows that the cached gallery was not written to.
    Room->Find("shelf")->SetupSortingOrder(7);
    Load(Await(Repository.GetGalleryDtoByUserId("ann", {})).Data());
    EXPECT_EQ(Room->Find("shelf")->SortingOrder(), 0);
    EXPECT_EQ(engine::WriteJson(Own().Data()), before);

    // The space count does find its way into the cached gallery: set as a number here, it is read
    // back as the text "1" after another gallery has been loaded.
    Repository.CurrentGalleryData()->CurrentSpaceCount = 1;
    Load(Fetch("slow"));
    EXPECT_EQ(Own().Data()->CurrentSpaceCount, "1");
    EXPECT_EQ(Backend.Count("me/gallery-instances"), 1);

    // A change of user costs a second request, and the same user on a new address a third.
    SignIn("bob");
    EXPECT_EQ(Own().Data()->Id, "slow");
    Backend.RestartOnAnotherPort();
    SignIn("bob");
    Own();
    EXPECT_EQ(Backend.Count("me/gallery-instances"), 3);
}

TEST_F(GalleryRepository, AfterASaveNoOlderGalleryIsHandedOut) {
    Load(Own().Data());
    // Leaves three of the four records of "home": the shelf, the shoe and the paint.
    std::erase(Room->Placed, Room->Find("window"));
    Save();
    EXPECT_EQ(Own().Data()->Items->size(), 3u);
    // Still the one request from the start: the three items come from the reply to the save.
    EXPECT_EQ(Backend.Count("me/gallery-instances"), 1);

    // None of these replies is a usable gallery of this user: empty, without an id, without items,
    // or belonging to another. The save still counts as done, but the cached gallery has to go, so
    // the next Own sends one request.
    for (const char* reply :
         {"", "{}", R"({"id":"home","ownerId":"ann"})", R"({"id":"x","ownerId":"bob","items":[]})"}) {
        Backend.ForgetRequests();
        Backend.On("PUT").Once().Answer(200, reply);
        EXPECT_TRUE(Save().Success());
        EXPECT_EQ(Own().Data()->Items->size(), 3u);
        EXPECT_EQ(Backend.Count("me/gallery-instances"), 1) << reply;
    }
}

TEST_F(GalleryRepository, CreatesTheStarterGalleryWholeOrNotAtAll) {
    SignIn("new");
    Config.EmptyGalleryItemsBatches = {{"SHELVES", "oak", {{{3, 1, 0}}, {{6, 1, 0}}}}};
    // No snapshot of the empty gallery has been made yet, so creation stops there.
    EXPECT_FALSE(Await(Repository.CreateEmptyGallery({})).Success());
    EXPECT_EQ(Log.TakeErrors("Gallery snapshot saving error."), 1);
    Await(Resolve<GalleryStorageService>().CreateEmptyGallerySnapShot());
    // The user owns no "pine". Although the oak batch could be filled, nothing may be uploaded or
    // posted.
    Config.EmptyGalleryItemsBatches.push_back({"SHELVES", "pine", {{{9, 1, 0}}}});
    EXPECT_FALSE(Await(Repository.CreateEmptyGallery({})).Success());
    EXPECT_EQ(Backend.Count("images/upload") + Backend.Count("POST gallery-instances"), 0);

    Config.EmptyGalleryItemsBatches.pop_back();
    const GalleryInstanceApiDtoPtr created = Await(Repository.CreateEmptyGallery({})).Data();
    EXPECT_FALSE(Backend.Upload(created->PreviewImageId).empty());
    Load(created);
    ASSERT_EQ(Room->Placed.size(), 2u);
    EXPECT_EQ(Room->Placed[1]->Position().x, 6);
    // The second item gets the lowest sorting order plus one.
    EXPECT_EQ(Room->Placed[1]->SortingOrder(), -31999);
    EXPECT_EQ(Room->AvatarPosition(), Config.EmptyAvatarPosition);
    EXPECT_FALSE(Room->IsEmpty());
}

TEST_F(GalleryRepository, TheStarterGalleryNumbersItsItemsAcrossBatchesAndMayBeBare) {
    SignIn("new");
    Await(Resolve<GalleryStorageService>().CreateEmptyGallerySnapShot());
    const std::vector<EmptyGalleryItem> pair{{{1, 1, 0}}, {{2, 1, 0}}};
    // Three batches of two give the numbers 0 to 5 above SortingOrderMin; counting anew in each
    // batch would repeat 0 and 1.
    Config.EmptyGalleryItemsBatches = {{"SHELVES", "oak", pair}, {"SHELVES", "oak", pair}, {"SHELVES", "oak", pair}};
    const GalleryInstanceApiDtoPtr furnished = Await(Repository.CreateEmptyGallery({})).Data();
    ASSERT_TRUE(furnished);
    ASSERT_EQ(furnished->Items->size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Json::Parse(*furnished->Items->at(i)->Properties)["sortingOrder"].AsInt64(),
                  Config.SortingOrderMin + i);

    // The player's own shelf, whatever they have seen or worn: not the catalogue query of the backpack.
    const auto queries = Backend.Requests("shelf/avatar_items");
    // One query for each batch, even though the three ask for the same template.
    ASSERT_EQ(queries.size(), 3u);
    EXPECT_EQ(queries[0].Query,
              (std::map<std::string, std::string>{{"page", "0"}, {"size", "20"}, {"sort", "updatedAt,DESC"}}));
    const Json body = Json::Parse(queries[0].Body);
    EXPECT_EQ(body["categories"].Write(), R"(["SHELVES"])");
    EXPECT_EQ(body["avatarItemType"].AsText(), "GALLERY");
    EXPECT_FALSE(body["showUnseen"].AsBool() || body["showWorn"].AsBool() || body["isNft"].AsBool());

    // Without batches a gallery is still created, with a preview, and is marked as empty.
    Config.EmptyGalleryItemsBatches.clear();
    const GalleryInstanceApiDtoPtr bare = Await(Repository.CreateEmptyGallery({})).Data();
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->Items->empty());
    EXPECT_TRUE(Json::Parse(bare->Configuration)["isEmpty"].AsBool());
    EXPECT_FALSE(Backend.Upload(bare->PreviewImageId).empty());
}

TEST_F(GalleryRepository, LoadsContainersFirstAndFreesTheHud) {
    PanelLockManager& lock = Resolve<PanelLockService>().PanelLockManager();
    // A handler that is there before the load has to be gone after it.
    lock.StackEmpty.Add(this, [] {});
    Load(Fetch("home"));
    // The records are stored as shoe, shelf, paint, window. The shoe stands in the shelf, so it
    // has to wait until the containers are there; the others keep their order.
    EXPECT_EQ(fmt::to_string(fmt::join(Events, ",")), "home key,start,data,shelf,paint,window,shoe,end");
    EXPECT_TRUE(Room->Find("window").As<BareObject>()->Mask);
    EXPECT_EQ(Room->Data.Player->Id, "ann");
    EXPECT_FALSE(lock.StackEmpty.HasHandlers());
}

TEST_F(GalleryRepository, ABrokenConfigurationOrOwnerDoesNotFailTheLoadButAMissingListDoes) {
    Load(Fetch("home"));
    const auto gallery = Fetch("slow");
    // One null record: there is nothing to wait for, so the load has ended by the time Begin
    // returns.
    gallery->Items = {{nullptr}};
    gallery->Configuration = "{oops";
    gallery->CurrentSpaceCount = "3 rooms";
    Backend.On("player/bob").Answer(500);
    Begin(gallery);
    EXPECT_EQ(Events.back(), "end");
    EXPECT_EQ(Log.TakeErrors("Gallery loading error."), 1);
    // Unreadable values fall back to defaults, and "3 rooms" is read as 0 and not as 3.
    EXPECT_EQ(std::tuple(Room->AvatarPosition(), Room->SnapshotAvatarPivot(), Room->Data.CurrentSpaceCount),
              std::tuple(1.0f, 0.5f, 0));
    // The owner of the gallery loaded before must not linger when the new owner cannot be fetched.
    EXPECT_FALSE(Room->Data.Player || Repository.Player());

    // An empty list is a gallery without items, but no list at all means the contents are unknown.
    // Saving after that could wipe the stored records, so it is refused before any request goes
    // out.
    gallery->Items.reset();
    EXPECT_THROW(Begin(gallery), std::runtime_error);
    EXPECT_FALSE(Save().Success());
    EXPECT_EQ(Backend.Count("PUT"), 0);
}

TEST_F(GalleryRepository, SavesTheRoomAsItStands) {
    Load(Fetch("home"));
    // Angles are saved in the range from 0 to 360, so -90 is expected as 270.
    Room->Find("shelf")->Transform().SetEulerAngles({0, 0, -90});
    Room->Find("shelf")->Transform().SetLocalScale({1.5f, 1.5f, 1});
    Room->Data.AvatarPosition = 4;
    ASSERT_TRUE(Save().Success());

    const auto saved = Fetch("home");
    const auto& items = *saved->Items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_NEAR(items[0]->Rotation->Z, 270, 0.01);
    EXPECT_EQ(items[0]->Scale, 1.5f);
    EXPECT_EQ(items[0]->ParentId, "");
    EXPECT_EQ(items[1]->ParentId, "shelf");
    EXPECT_EQ(items[1]->Type, "SNEAKER");
    // The shoe is the second record, so it gets the lowest order plus one.
    EXPECT_EQ(Json::Parse(*items[1]->Properties)["sortingOrder"].AsInt64(), -31999);
    // The wall is held apart from the placed items and is written after them.
    EXPECT_EQ(items[3]->ItemId, "paint");
    EXPECT_EQ(Json::Parse(saved->Configuration)["avatarPosition"].AsFloat(), 4);
    EXPECT_EQ(Backend.Upload(saved->PreviewImageId), engine::ReadFile(SnapshotFiles::GetSnapshotPath("home")));

    // Both have to be cleared, as the wall is not part of Placed. No record was kept aside in this
    // load, so the gallery really is empty.
    Room->Placed.clear();
    Room->Wall.reset();
    EXPECT_EQ(SavedIds(), Ids());
    EXPECT_TRUE(Json::Parse(Fetch("home")->Configuration)["isEmpty"].AsBool());
}

TEST_F(GalleryRepository, AFailedSaveLeavesTheGalleryAsItWas) {
    Load(Own().Data());
    const std::string before = Backend.Stored("gallery", "home");
    Room->Placed.clear();
    // The first three faults hit the upload: an error status, an empty body and a reply without a
    // picture id. Only the fourth gets as far as the PUT, hence three logged errors and one PUT
    // below.
    const std::tuple<const char*, int, const char*> faults[] = {
        {"images/upload", 500, "{}"}, {"images/upload", 200, ""}, {"images/upload", 200, "{}"}, {"PUT", 500, "{}"}};
    for (const auto& [request, status, body] : faults) {
        Backend.On(request).Once().Answer(status, body);
        EXPECT_FALSE(Save().Success()) << request << body;
    }
    EXPECT_EQ(Log.TakeErrors("Gallery snapshot saving error."), 3);
    EXPECT_EQ(Backend.Count("PUT"), 1);
    EXPECT_EQ(Backend.Stored("gallery", "home"), before);
    // The cleared room must not have reached the cached gallery either.
    EXPECT_EQ(Own().Data()->Items->size(), 4u);
}

TEST_F(GalleryRepository, RecordsThatDoNotReachTheRoomSurviveEverySaveUnchanged) {
    const auto original = Stored("damaged");
    // The second visit loads what the first one saved, so losses that only show after a round trip
    // are caught too.
    for (int visit = 0; visit < 2; ++visit) {
        Load(Fetch("damaged"));
        Step();
        // 15 records less 13 errors leaves the two items that the room holds.
        EXPECT_EQ(Log.TakeErrors("Gallery item "), 13);
        EXPECT_EQ(Room->GetAllGalleryItems().size(), 2u);
        ASSERT_TRUE(Save().Success());
        // Saving twice shows that the kept records are neither used up by the first save nor
        // doubled by the second.
        ASSERT_TRUE(Save().Success());

        const auto saved = Stored("damaged");
        ASSERT_EQ(saved.size(), original.size());
        for (const auto& [id, record] : original) {
            ASSERT_TRUE(saved.contains(id)) << id;
            // Records in the room may be rewritten by a save, for instance with a new sorting
            // order. The others have to come back character for character; on the second visit
            // only their presence is checked.
            if (!Room->Find(id) && visit == 0)
                EXPECT_EQ(saved.find(id)->second, record);
        }
    }
}

TEST_F(GalleryRepository, AGalleryWhosePicturesAllFailIsSavedAsItWasAndNotAsEmpty) {
    const auto original = Stored("home");
    Backend.On("pictures/").Drop();
    Load(Fetch("home"));
    EXPECT_EQ(Log.TakeErrors("is left out"), 4);
    ASSERT_TRUE(Save().Success());
    EXPECT_EQ(Stored("home"), original);
    // The room is empty, but four records are kept aside, so the gallery must not be marked as
    // empty.
    EXPECT_FALSE(Json::Parse(Fetch("home")->Configuration)["isEmpty"].AsBool());

    Backend.Heal();
    Load(Fetch("home"));
    // Shelf, shoe and window; the wall does not count as an item here.
    EXPECT_EQ(Room->GetAllGalleryItems().size(), 3u);
}

TEST_F(GalleryRepository, WhatTheRoomRefusesIsDestroyedAndKeptWithWhatStandsInIt) {
    const auto original = Stored("home");
    std::vector<Ref<IGalleryItem>> refused;
    // The room's side refuses in two ways: by throwing for the shelf, and by reporting the window.
    // The second report of the same item must not be logged or kept again.
    Repository.ItemLoadedEvent.Add(this, [&](const Ref<IGalleryItem>& item, auto&) {
        refused.push_back(item);
        if (item->Id() == "shelf")
            throw std::runtime_error("No.");
        Repository.ReportItemNotPlaced(item);
        Repository.ReportItemNotPlaced(item);
    });
    Load(Fetch("home"));
    Step();
    EXPECT_EQ(Log.TakeErrors("is left out"), 3);
    // Counts the references that have turned null, which are those of the shelf and the window.
    // The shoe has no container left and makes up the third logged error.
    EXPECT_EQ(std::ranges::count(refused, true, [](const auto& item) { return !item; }), 2);
    EXPECT_EQ(SavedIds(), (Ids{"shelf", "shoe", "window", "paint"}));
    EXPECT_EQ(Stored("home").find("shoe")->second, original.find("shoe")->second);
}

TEST_F(GalleryRepository, AContainerThatIsRefusedLateDoesNotTakeItsItemsWithIt) {
    Repository.ItemLoadedEvent.Add(this, [&](const Ref<IGalleryItem>& item, auto&) {
        // The shoe is loaded last, so the shelf is already in the room when it is refused. Both
        // are logged, and both have to remain in the save.
        if (item->Id() == "shoe")
            Repository.ReportItemNotPlaced(Room->Find("shelf"));
    });
    Load(Fetch("home"));
    EXPECT_EQ(Log.TakeErrors("is left out"), 2);
    EXPECT_EQ(SavedIds(), (Ids{"shelf", "shoe", "window", "paint"}));
}

TEST_F(GalleryRepository, AKeptRecordGivesWayOnlyToThePlayer) {
    Load(Fetch("damaged"));
    Log.TakeErrors("Gallery item ");
    Ids expected = SavedIds();

    const Ref<IGalleryItem> shelf = Room->Find("shelf");
    // The removal is reported while the shelf is still among the placed items. What counts is the
    // room at the time of the save, so nothing may be dropped yet.
    Repository.ReportContainerRemoved(shelf);
    EXPECT_EQ(SavedIds(), expected) << "the removal was taken back";

    // Same id as a kept record: the new item takes its place, and the id must be stored once and
    // not twice.
    AddFromBackpack("orphan", Sneaker);
    AddFromBackpack("fresh paint", Wall);
    StepUntil([&] { return Room->Wall.has_value(); });
    // Now the shelf is really gone, and a new one with the same id comes in by itself.
    std::erase(Room->Placed, shelf);
    AddFromBackpack("shelf", Shelf);
    // Shoe, "pushed out" and "no picture" name the removed shelf as their parent and leave with
    // it. "lost paint" gives way to the fresh wall. "on lost shelf" stays, because its container
    // was never removed by the player.
    for (const char* gone : {"lost paint", "shoe", "pushed out", "no picture"})
        expected.erase(gone);
    expected.insert("fresh paint");
    EXPECT_EQ(SavedIds(), expected);

    // Records kept for one gallery must not be saved into the next.
    Load(Fetch("home"));
    EXPECT_EQ(SavedIds(), (Ids{"shelf", "shoe", "window", "paint"}));
}

TEST_F(GalleryRepository, RefusesToSaveARoomThatIsNotWhollyLoaded) {
    Room->Data.Id = "home";
    EXPECT_FALSE(Save().Success()) << "nothing was loaded";
    Load(Fetch("home"));
    // The load is complete, but for "home"; saving under another id would overwrite that gallery
    // with the wrong contents.
    Room->Data.Id = "damaged";
    EXPECT_FALSE(Save().Success()) << "another gallery";

    SignIn("bob");
    auto& picture = Backend.On("slow.png").Stall();
    const engine::CancellationSource cancel;
    Begin(Fetch("slow"), cancel.Token());
    EXPECT_FALSE(Save().Success()) << "still loading";
    cancel.Cancel();
    picture.Release();
    Step(3);
    EXPECT_FALSE(Save().Success()) << "cancelled";
    // After the cancellation neither an item nor the end is reported, even though the picture has
    // arrived.
    EXPECT_EQ(Events.back(), "data");
    EXPECT_EQ(Backend.Count("PUT") + Backend.Count("upload"), 0);
}

TEST_F(GalleryRepository, AnEarlierLoadCannotReachIntoTheNext) {
    const auto slow = Fetch("slow"), home = Fetch("home");
    auto& picture = Backend.On("slow.png").Stall();
    // Three pieces of old work are left hanging: the items of this load, an item from the
    // backpack, and a second load that waits for its owner.
    Begin(slow);
    AddFromBackpack("added", Shelf, "slow.png");
    auto& owner = Backend.On("player/bob").Stall();
    const auto overtaken = Repository.LoadGallery(slow, std::make_shared<StorageGalleryData>(), "", {});
    // Holds back the window of "home", so the new load is still open when the old answers come in.
    auto& mask = Backend.On("mask.png").Stall();
    Begin(home);

    owner.Release();
    picture.Release();
    // The overtaken load was given no token of its own; starting the next load is what cancels it.
    EXPECT_THROW(Await(overtaken), engine::OperationCanceled);
    StepUntil([&] { return Events.back() == "paint"; });
    // Gives late answers time to do harm. The end must not be reported while the mask is still
    // held back.
    Step(10);
    EXPECT_NE(Events.back(), "end");
    mask.Release();
    StepUntil([&] { return Events.back() == "end"; });
    EXPECT_EQ(fmt::to_string(fmt::join(Events, ",")), "home key,start,data,shelf,paint,window,shoe,end");
    EXPECT_EQ(Repository.Player()->Id, "ann");
    // "added" belonged to the earlier gallery and must not be saved into this one.
    EXPECT_EQ(SavedIds(), (Ids{"shelf", "shoe", "window", "paint"}));
}

TEST_F(GalleryRepository, TheEditorsItemsAreBuiltTwoAtATimeAndAFailedOneIsNotSaved) {
    Load(Fetch("home"));
    Events.clear();
    auto& picture = Backend.On("slow.png").Stall();
    // The first two wait for the stalled picture and take both places. The third needs only a
    // picture that is available, yet it has to queue, so no event has come after three frames.
    AddFromBackpack("first", Shelf, "slow.png");
    AddFromBackpack("second", Shelf, "slow.png");
    AddFromBackpack("third", Shelf);
    AddFromBackpack("missing", Shelf, "gone.png");
    Step(3);
    EXPECT_TRUE(Events.empty());
    picture.Release();
    StepUntil([&] { return Events.size() == 4; });
    // Compared without regard to order, as the items may finish in any sequence.
    EXPECT_EQ(Ids(Events.begin(), Events.end()), (Ids{"first", "second", "third", "failed missing"}));
    EXPECT_EQ(Log.TakeErrors("missing"), 1);
    // A failed item from the backpack was never part of the gallery, so unlike a failed record of
    // a load it is not kept.
    EXPECT_FALSE(SavedIds().contains("missing"));
}

TEST_F(GalleryRepository, PicturesAreFetchedSideBySideAndEachOnce) {
    auto& pictures = Backend.On("pictures/").Stall();
    Begin(Fetch("crowd"));
    // Both addresses are requested while neither has been answered, which would hang if the
    // pictures were fetched one after the other.
    StepUntil([&] { return pictures.Hits() == 2; });
    pictures.Release();
    StepUntil([&] { return Events.back() == "end"; });
    // 400 records share two addresses, and the failed one is not asked for again either.
    EXPECT_EQ(Backend.Count("pictures/"), 2);
    EXPECT_EQ(Log.TakeErrors("is left out"), 200);
    // 200 items in the room and 200 kept records.
    EXPECT_EQ(SavedIds().size(), 400u);
}

TEST_F(GalleryRepository, TheLocalFileListsWhatStandsWhere) {
    Load(Fetch("home"));
    AddFromBackpack("on the floor", Sneaker);
    GalleryStorageService& storage = Resolve<GalleryStorageService>();
    storage.SaveGallery(Room, true);
    // Left unfinished on purpose, so that the save below meets a storage that is still reading and
    // has to be skipped.
    const auto reading = storage.LoadGalleryById("home");
    Room->Data.AvatarPosition = 9;
    storage.SaveGallery(Room, true);
    Await(reading);

    const StorageGalleryDataPtr file = Await(storage.LoadGalleryById("home"));
    EXPECT_NE(file->AvatarPosition, 9) << "written while busy";
    EXPECT_EQ(std::tuple(file->Name, file->TemplateId, file->OwnerId), std::tuple("Gallery_home", "home", ""));
    // The two sneakers are listed as items, and the shelf and the window as objects.
    ASSERT_EQ(file->Items.size(), 2u);
    EXPECT_EQ(file->Objects.size(), 2u);
    EXPECT_EQ(std::tuple(file->Items[0].InventoryObjectId, file->Items[0].ParentId), std::tuple("shoe", "shelf"));
    EXPECT_EQ(file->Items[1].ParentId, "");
}

} // namespace
} // namespace velmora::test
