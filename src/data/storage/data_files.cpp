#include "data/storage/data_files.h"

#include "engine/async/worker.h"
#include "engine/files/async_files.h"
#include "model/gallery_utility.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace velmora::DataFiles {
namespace {

/// Leaves room, within the usual 255 bytes of a name, for the prefix, the ending and a draft's suffix.
constexpr size_t MaxIdLength = 200;

} // namespace

bool IsSafeId(std::string_view id) {
    return id.size() <= MaxIdLength && id.find_first_of(std::string_view("/\\\0", 3)) == id.npos;
}

std::string PathFor(std::string_view prefix, std::string_view id, std::string_view ending) {
    if (!IsSafeId(id))
        throw std::invalid_argument("The id cannot be part of a file name.");
    const std::string name = std::string(prefix).append(id).append(ending);
    return (std::filesystem::path(GalleryUtility::PersistentDataPath()) / name).string();
}

engine::Task<> WritePng(std::string path, engine::TexturePtr texture, engine::PngFormat format) {
    engine::Picture picture = texture ? texture->Pixels() : engine::Picture();
    if (picture.Empty())
        throw std::invalid_argument("There is no picture to write.");
    // Someone waits for each of these files: a load for the gallery's preview, a save for its snapshot.
    auto encode = [picture = std::move(picture), format] {
        return engine::EncodePng(picture, format, engine::PngEffort::Quick);
    };
    co_await engine::ReplaceFileAsync(std::move(path), std::move(encode));
}

engine::Task<engine::TexturePtr> ReadPicture(std::string path) {
    std::vector<uint8_t> file = co_await engine::ReadFileAsync(path);
    // The file's bytes, not its path, stay with the texture: the file may be replaced while the picture is shown.
    auto decode = [file = std::move(file)]() mutable {
        auto read = std::make_unique<std::pair<engine::Picture, std::vector<uint8_t>>>();
        read->first = engine::DecodePicture(file);
        read->second = std::move(file);
        return read;
    };
    const auto read = co_await engine::RunOnWorker(std::move(decode));
    co_return engine::Texture::CreateEncoded(std::move(read->first), std::move(read->second), path);
}

} // namespace velmora::DataFiles
