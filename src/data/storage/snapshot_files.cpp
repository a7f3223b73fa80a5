/*
 * Maps gallery ids to picture paths and writes textures there through `DataFiles::WritePng`,
 * answering the path once the write has ended.
 */
#include "data/storage/snapshot_files.h"

#include "data/storage/data_files.h"
#include "engine/files/files.h"

namespace velmora {

std::string SnapshotFiles::GetSnapshotPath(const std::string& id) {
    return DataFiles::PathFor(SaveFileNamePrefix, id, ".png");
}

// The id is tested first, so an unusable one answers false where `GetSnapshotPath` would throw.
bool SnapshotFiles::HasSnapshot(const std::string& id) {
    return DataFiles::IsSafeId(id) && engine::FileExists(GetSnapshotPath(id));
}

engine::Task<std::string> SnapshotFiles::SaveSnapshotForGalleryId(std::string id, engine::TexturePtr snapshot) {
    const std::string path = GetSnapshotPath(id);
    co_await DataFiles::WritePng(path, std::move(snapshot), engine::PngFormat::Rgb8);
    co_return path;
}

engine::Task<std::string> SnapshotFiles::SaveGallerySnapshot(std::string id, engine::TexturePtr texture) {
    co_return co_await SaveSnapshotAtPath(std::move(texture), GetSnapshotPath(id));
}

engine::Task<std::string> SnapshotFiles::SaveSnapshotAtPath(engine::TexturePtr texture, std::string filePath) {
    // A bare file name has an empty parent path, and then there is no folder to create.
    if (const auto folder = std::filesystem::path(filePath).parent_path(); !folder.empty())
        engine::CreateFolder(folder);
    co_await DataFiles::WritePng(filePath, std::move(texture), engine::PngFormat::Rgb8);
    co_return filePath;
}

} // namespace velmora
