#include "data/storage/data_files.h"

#include "engine/async/worker.h"
#include "engine/files/async_files.h"
#include "model/gallery_utility.h"

#include <filesystem>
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
    if (!texture || texture->Pixels().Empty())
        throw std::invalid_argument("There is no picture to write.");
    // Someone waits for each of these files: a load for the gallery's preview, a save for its snapshot.
    auto encode = [picture = texture->Pixels(), format] {
        return engine::EncodePng(picture, format, engine::PngEffort::Quick);
    };
    co_await engine::ReplaceFileAsync(std::move(path), std::move(encode));
}

engine::Task<engine::TexturePtr> ReadPicture(std::string path) {
    std::vector<uint8_t> file = co_await engine::ReadFileAsync(path);
    auto decode = [file = std::move(file)] { return engine::DecodePicture(file); };
    co_return engine::Texture::Create(co_await engine::RunOnWorker(std::move(decode)), path);
}

} // namespace velmora::DataFiles
