// The files that the module reads back from its data folder: the config file, and a gallery's record, which the next
// load of that gallery reads. The first byte chooses the file, the rest is its content. Whatever a file holds, the
// module starts and the gallery loads, and what it writes back it can read again.

#include "data/storage/data_files.h"
#include "data/storage/gallery_storage_service.h"
#include "engine/serial/json.h"
#include "support/shipped_room.h"

#include <cstring>
#include <fstream>
#include <set>

namespace velmora {
namespace {

using fuzz::ShippedRoom;

/// Without the wait for the disk of the module's own writes, which the harness does not need.
void Write(const std::string& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
}

class DataFolder {
public:
    DataFolder() : _storage(dynamic_cast<GalleryStorageService&>(_room.Storage())) {
        GalleryInstanceApiDto gallery =
            *ShippedRoom::Await(_room.Repository().GetGalleryDtoByGalleryId("mika", _room.GalleryId(), {}),
                                "the demo gallery")
                 .Data();
        // The first things of the room with what stands in them, and its niches, are enough for a record to act on,
        // and load in a fraction of the time.
        std::set<std::string> kept;
        std::erase_if(*gallery.Items, [&](const GalleryItemApiDtoPtr& record) {
            const auto& properties = record->GalleryItemProperties;
            const bool keeps = (properties && properties->Type == GalleryItemType::Niche) || kept.size() < 8 ||
                               kept.contains(record->ParentId.value_or(""));
            if (keeps)
                kept.insert(record->ItemId.value_or(""));
            return !keeps;
        });
        _gallery = engine::WriteJson(gallery);
    }

    void ReadConfig(std::string_view text) {
        Write(DataFiles::PathFor(GalleryStorageService::ConfigFileName, "", ""), text);
        _storage.LoadConfig();
        const TooltipFlags read = _storage.Tooltips();
        const bool needsReset = _storage.NeedReset();
        // The config as it stands now was written, or was already there.
        _storage.LoadConfig();
        fuzz::Check(std::memcmp(&read, &_storage.Tooltips(), sizeof read) == 0 && needsReset == _storage.NeedReset(),
                    "the config file changed on the way back");
    }

    void ReadGalleryRecord(std::string_view text) {
        Write(GalleryStorageService::GalleryFilePath(_room.GalleryId()), text);
        _room.Load(std::make_shared<GalleryInstanceApiDto>(engine::ReadJson<GalleryInstanceApiDto>(_gallery)));
        _storage.SaveGallery(_room.Controller().Gallery(), false);
        const StorageGalleryDataPtr written =
            ShippedRoom::Await(_storage.LoadGalleryById(_room.GalleryId()), "the record as written");
        fuzz::Check(written->Id == _room.GalleryId() && !written->Version.empty(),
                    "the written record does not read back");
    }

private:
    ShippedRoom _room;
    GalleryStorageService& _storage;
    std::string _gallery;
};

} // namespace
} // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    fuzz::StartEngine();
    static DataFolder& folder = *new DataFolder;
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        folder.ReadConfig(text);
    else
        folder.ReadGalleryRecord(text);
    return 0;
}
