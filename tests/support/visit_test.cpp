/*
 * Drives gallery visits in tests against a backend seeded from a reduced copy of the demo data.
 * The first call to Backend writes the seed and starts the backend; later calls return the same
 * one, so changes to the seed must be asked for before. The other helpers play the user's steps or
 * read back what was sent and stored.
 */
#include "support/visit_test.h"

#include "engine/files/files.h"
#include "support/demo_folder.h"

#include <set>

namespace velmora {

test::TestBackend& VisitTest::Backend() {
    if (_backend)
        return *_backend;

    const std::set<std::string> kept{"mika-sofa-terracotta-1",     kClock,
                                     "mika-sideboard-walnut-1",    "mika-floor-oak-1",
                                     "mika-brick-wall-limewash-1", "mika-background-noon-1"};
    engine::Json seed = engine::Json::Parse(engine::ReadTextFile(test::DemoFolder() / "seed.json"));
    auto& items = seed.Find("players")->Items().front().Find("galleries")->Items().front().Find("items")->Items();
    // A record stays if it or its direct parent is in `kept`: things on the sofa survive, but
    // things on those things do not.
    std::erase_if(items, [&](const engine::Json& item) {
        return !_isWholeRoom && !kept.contains(item["itemId"].AsText()) &&
               !(item["parentId"].IsText() && kept.contains(item["parentId"].AsText()));
    });
    // Added after the filter, so extra records are never dropped.
    items.insert(items.end(), _extraRecords.begin(), _extraRecords.end());

    engine::ReplaceFile(_seed.Path() / "seed.json", seed.Write());
    // The target is made absolute because a relative one would be resolved from the link's own
    // folder.
    std::filesystem::create_directory_symlink(std::filesystem::absolute(test::DemoFolder() / "pictures"),
                                              _seed.Path() / "pictures");
    return _backend.emplace(_seed.Path());
}

void VisitTest::RenewBackend() {
    // Makes sure the seed is on disk. It is not written again afterwards, as creating the symlink
    // a second time would throw.
    Backend();
    _backend.reset();
    _backend.emplace(_seed.Path());
}

void VisitTest::Request(VisitMode mode, const std::string& owner) {
    RequestGallery(Backend(), "mika", {.Mode = mode, .UserId = owner});
}

void VisitTest::Preview(const std::string& owner) {
    OpenGallery(Backend(), "mika", {.UserId = owner});
    WaitUntilShown("PreviewBack");
}

void VisitTest::Edit(const std::string& player) {
    EditOwnGallery(Backend(), player);
}

void VisitTest::ChooseToSave() {
    Tap("EditorBack");
    Tap("ExitSave");
    WaitUntilShown("SnapshotDone");
}

void VisitTest::SaveAndLeave() {
    ChooseToSave();
    Tap("SnapshotDone");
    WaitForEvent("ExitGallery");
}

void VisitTest::MoveItem(const std::string& id, Point by) {
    const Point from = FindItem(id).Center();
    Hold(from);
    MoveTo(from + by);
    Release();
    WaitUntilShown("EditorBack");
    Settle();
}

bool VisitTest::PullToTheRoomEnd() {
    // At most 12 drags of 900 pixels to the left, each with time for the camera to settle.
    for (int drag = 0; drag < 12 && !IsShown("AddSpace"); ++drag) {
        Drag(Point{1100, 180}, Point{200, 180});
        StepSeconds(0.6f);
    }
    return IsShown("AddSpace");
}

auto VisitTest::TakeStory() -> Texts {
    constexpr std::string_view kPrefix = "customize_gallery_";
    Texts story;
    // `_told` outlives the call, so each message is told once; vibrations are skipped but still
    // counted.
    for (; _told < Messages().size(); ++_told) {
        const std::string message = Messages()[_told];
        // Cuts off 18 characters without comparing them, so analytics names are expected to carry
        // the prefix.
        if (const std::string event = sandbox::EventName(message); event == "SendMxpEvent")
            story.push_back(sandbox::MessageText(message, "/data/eventName").substr(kPrefix.size()));
        else if (event != "PlayVibration")
            story.push_back(event);
    }
    return story;
}

bool VisitTest::HasItem(const std::string& id) {
    return std::ranges::any_of(Objects(), [&](const SeenObject& object) { return object.Item == id; });
}

std::map<std::string, engine::Json> VisitTest::StoredItems(const std::string& gallery) {
    const engine::Json stored = engine::Json::Parse(Backend().Stored("gallery", gallery));
    std::map<std::string, engine::Json> items;
    for (const engine::Json& item : stored["items"].Items())
        EXPECT_TRUE(items.emplace(item["itemId"].AsText(), item).second) << item["itemId"].AsText() << " is doubled";
    return items;
}

} // namespace velmora
