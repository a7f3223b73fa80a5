#pragma once

#include "engine/async/task.h"
#include "engine/render/texture.h"

#include <string>

namespace velmora {

/// The galleries' snapshot pictures on the device: PNG files without alpha, encoded off the host's thread.
/// Each write answers its path. An id that cannot be part of a file name is a `std::invalid_argument`.
struct SnapshotFiles {
    static constexpr const char* SaveFileNamePrefix = "GallerySnapshot_";

    static std::string GetSnapshotPath(const std::string& id);
    static bool HasSnapshot(const std::string& id);
    /// The data folder must exist.
    static engine::Task<std::string> SaveSnapshotForGalleryId(std::string id, engine::TexturePtr snapshot);
    /// These two create the folder.
    static engine::Task<std::string> SaveGallerySnapshot(std::string id, engine::TexturePtr texture);
    static engine::Task<std::string> SaveSnapshotAtPath(engine::TexturePtr texture, std::string filePath);
};

} // namespace velmora
