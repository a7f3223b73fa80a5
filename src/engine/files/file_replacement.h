#pragma once

#include "engine/files/file_error.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace velmora::engine {

/// New content for a file, written beside it and put in its place in one step. Whatever fails, and whenever the
/// process dies, the file holds either all of its old content or all of the new. The folder must exist.
/// Usable on any thread, one at a time; every operation throws FileError.
class FileReplacement {
public:
    explicit FileReplacement(std::filesystem::path target);
    FileReplacement(const FileReplacement&) = delete;
    /// Without a commit, discards what was written.
    ~FileReplacement();

    void Append(std::span<const uint8_t> bytes);
    /// Returns once the new content is on the disk under the file's name.
    void Commit();

private:
    std::filesystem::path _target, _draft;
    int _descriptor = -1;
    bool _committed = false;
};

/// The seam for rehearsing a full disk. While it lives, `shouldFail` is asked once for every file that the process is
/// about to replace, on the writing thread and never twice at once; a yes fails that write. One may exist at a time.
///
///     FileWriteFaults faults([n = 0](const auto&) mutable { return ++n == 3; });
class FileWriteFaults {
public:
    explicit FileWriteFaults(std::function<bool(const std::filesystem::path&)> shouldFail);
    FileWriteFaults(const FileWriteFaults&) = delete;
    ~FileWriteFaults();
};

} // namespace velmora::engine
