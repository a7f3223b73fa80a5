#pragma once

#include "engine/serial/json.h"
#include "support/module_test.h"
#include "support/test_backend.h"

#include <map>

namespace velmora {

/// Visits against the demo's backend, with `mika`'s room cut down to what fits on one screen: a sofa with a sneaker on
/// it, a clock, a sideboard with three things, and the three styles. `noor` has a room of her own and `sam` has none.
class VisitTest : public ModuleTest {
protected:
    using Texts = std::vector<std::string>;

    static constexpr const char* kGallery = "gallery-mika";
    static constexpr const char* kSneaker = "mika-court-chalk-1";
    static constexpr const char* kClock = "mika-clock-oak-1";

    /// Starts at the first call.
    test::TestBackend& Backend();
    /// Replaces the backend with a new one on the same seed, as if no visit had ever reached it.
    void RenewBackend();
    /// Before that: adds a record, in the seed's form, to `mika`'s gallery.
    void AddRecord(const std::string& json) { _extraRecords.push_back(engine::Json::Parse(json)); }
    /// Before that: leaves `mika`'s room as the demo furnishes it, with a thing of every kind.
    void KeepWholeRoom() { _isWholeRoom = true; }

    void Request(VisitMode mode, const std::string& owner = "mika");
    void Preview(const std::string& owner = "mika");
    /// Opens the player's own gallery, and clicks the first visit's help away.
    void Edit(const std::string& player = "mika");
    /// From the editor to the placing of the avatar.
    void ChooseToSave();
    void SaveAndLeave();
    /// Drags an object of the room by that many pixels.
    void MoveItem(const std::string& id, Point by);
    /// Pulls the room until the camera rests past its end, where more space is offered; says whether it got there.
    bool PullToTheRoomEnd();

    /// The events sent since the last call, in order; those for analytics by their names without the common prefix.
    Texts TakeStory();
    bool HasItem(const std::string& id);
    /// The records of a gallery in the backend, by their ids.
    std::map<std::string, engine::Json> StoredItems(const std::string& gallery = kGallery);

private:
    std::vector<engine::Json> _extraRecords;
    bool _isWholeRoom = false;
    TemporaryFolder _seed;
    std::optional<test::TestBackend> _backend;
    size_t _told = 0;
};

} // namespace velmora
