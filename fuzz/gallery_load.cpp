// A gallery instance as the backend would answer it, read by the repository and built into the room by the shipped
// scenes, with its pictures from the sandbox backend on loopback. "{backend}" in an input stands for that backend's
// address. Once the load has ended the room is saved: the stored gallery may hold no item twice and lose no record.

#include "engine/serial/json.h"
#include "support/shipped_room.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

using engine::Json;
using fuzz::ShippedRoom;

/// From the record's own text: the load fills in the parsed properties of its copies only.
bool IsStyle(const GalleryItemApiDto& record) {
    using enum GalleryItemType;
    try {
        const auto type = engine::ReadJson<GalleryItemConfigurationDto>(record.Properties.value_or("")).Type;
        return type == WallStyle || type == FloorStyle || type == BackgroundStyle;
    } catch (const engine::JsonError&) {
        return false;
    }
}

class Loads {
public:
    Loads() : _answer(_room.Backend().On("GET gallery-instances/" + _room.GalleryId())) {
        _emptySnapshot = ShippedRoom::Await(_room.Storage().CreateEmptyGallerySnapShot(), "the empty snapshot");
    }

    void Load(std::string reply) {
        test::TestBackend& backend = _room.Backend();
        for (size_t at = 0; (at = reply.find("{backend}", at)) != std::string::npos;)
            reply.replace(at, 9, backend.Url());
        _answer.Answer(200, reply);
        backend.ForgetRequests();

        const GalleryInstanceApiDtoPtr gallery =
            ShippedRoom::Await(_room.Repository().GetGalleryDtoByGalleryId("mika", _room.GalleryId(), {}), "the fetch")
                .Data();
        if (!gallery)
            return;
        // Whatever id the answer gives, it is the gallery that was asked for, which the save may replace.
        gallery->Id = _room.GalleryId();
        try {
            _room.Load(gallery);
        } catch (const std::runtime_error&) {
            fuzz::Check(!gallery->Items, "a gallery with an item list was refused");
            return;
        }
        Save(*gallery);
    }

private:
    void Save(const GalleryInstanceApiDto& loaded) {
        const std::filesystem::path snapshot =
            std::filesystem::path(_emptySnapshot).parent_path() / ("GallerySnapshot_" + _room.GalleryId() + ".png");
        std::filesystem::copy_file(_emptySnapshot, snapshot, std::filesystem::copy_options::overwrite_existing);
        const GalleryResult saved =
            ShippedRoom::Await(_room.Repository().SaveGallery(_room.Controller(), snapshot, {}), "the save");
        if (!saved.Data()) {
            // The backend keeps a gallery to its owner's sneakers, and an input may name another player's.
            const std::vector<std::string> refusals = _room.Backend().Refusals();
            fuzz::Check(std::ranges::any_of(refusals,
                                            [](const std::string& refusal) {
                                                return refusal.find("is not one of the gallery owner's") !=
                                                       std::string::npos;
                                            }),
                        "a loaded gallery could not be saved");
            return;
        }

        std::multiset<std::string> loadedIds, savedIds;
        for (const GalleryItemApiDtoPtr& record : *loaded.Items)
            if (record && record->ItemId)
                loadedIds.insert(*record->ItemId);
        const Json stored = Json::Parse(_room.Backend().Stored("gallery", _room.GalleryId()));
        for (const Json& record : stored["items"].Items())
            if (record.IsObject() && record["itemId"].IsText())
                savedIds.insert(record["itemId"].AsText());
        if (std::set(loadedIds.begin(), loadedIds.end()).size() != loadedIds.size())
            return;
        fuzz::Check(std::set(savedIds.begin(), savedIds.end()).size() == savedIds.size(),
                    "the saved gallery holds an item twice");
        // A record that did not reach the room is kept for the save, unless the room has a style of its kind.
        for (const GalleryItemApiDtoPtr& record : *loaded.Items)
            if (record && record->ItemId && !IsStyle(*record) && !savedIds.contains(*record->ItemId))
                fuzz::Fail("the save lost the record " + *record->ItemId);
    }

    ShippedRoom _room;
    test::TestBackend::Rule& _answer;
    std::string _emptySnapshot;
};

} // namespace
} // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    fuzz::StartEngine();
    static Loads& loads = *new Loads;
    loads.Load(fuzz::TextOf({data, size}));
    return 0;
}
