/*
 * Writes a draft beside the target, syncs it and renames it over the target. The constructor
 * claims a draft name and opens the file, Append fills it, Commit publishes it, and the destructor
 * cleans up what is left. One mutex guards the process-wide set of claimed names and the fault
 * hook.
 */
#include "engine/files/file_replacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>
#include <utility>

namespace velmora::engine {
namespace {

std::mutex guard;
std::set<std::filesystem::path> openDrafts;
std::function<bool(const std::filesystem::path&)> fault;

/// The name is as predictable as it can be, so that the next write reuses a draft that a killed process left behind.
std::filesystem::path ClaimDraft(std::filesystem::path path) {
    const std::lock_guard lock(guard);
    // A second writer of the same target gets a longer name: while `a.new` is claimed, its draft
    // is `a.new.new`.
    do
        path += ".new";
    while (!openDrafts.insert(path).second);
    return path;
}

void ReleaseDraft(const std::filesystem::path& draft) {
    const std::lock_guard lock(guard);
    openDrafts.erase(draft);
}

bool ShouldFail(const std::filesystem::path& target) {
    const std::lock_guard lock(guard);
    return fault && fault(target);
}

/// Makes a rename survive a power cut. Some file systems cannot, and the file is in place either way.
void SyncFolderOf(const std::filesystem::path& file) {
    const int folder = open(file.has_parent_path() ? file.parent_path().c_str() : ".", O_RDONLY | O_CLOEXEC);
    if (folder < 0)
        return;
    fsync(folder);
    close(folder);
}

} // namespace

FileReplacement::FileReplacement(std::filesystem::path target) : _target(std::move(target)) {
    // The C calls would stop at an embedded null and so act on another path.
    if (!_target.has_filename() || _target.native().find('\0') != std::string::npos)
        throw FileError("write", _target, EINVAL);
    _draft = ClaimDraft(_target);
    _descriptor = open(_draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (_descriptor < 0) {
        // Saved before other calls can change errno. The destructor does not run for a constructor
        // that throws, so the name is given back here.
        const int error = errno;
        ReleaseDraft(_draft);
        throw FileError("write", _target, error);
    }
}

FileReplacement::~FileReplacement() {
    if (_descriptor >= 0)
        close(_descriptor);
    if (!_committed)
        unlink(_draft.c_str());
    // Comes after the unlink, which could otherwise remove the draft of a writer that had just
    // claimed the name.
    ReleaseDraft(_draft);
}

void FileReplacement::Append(std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes = bytes.subspan(static_cast<size_t>(written));
        else if (errno != EINTR)
            throw FileError("write", _target, errno);
    }
}

void FileReplacement::Commit() {
    if (ShouldFail(_target))
        throw FileError("write", _target, ENOSPC);
    // The content is synced before the rename gives it the target's name. The exchange keeps the
    // destructor from closing the descriptor again, even when this close fails.
    if (fsync(_descriptor) != 0 || close(std::exchange(_descriptor, -1)) != 0 ||
        rename(_draft.c_str(), _target.c_str()) != 0)
        throw FileError("write", _target, errno);
    _committed = true;
    SyncFolderOf(_target);
}

FileWriteFaults::FileWriteFaults(std::function<bool(const std::filesystem::path&)> shouldFail) {
    const std::lock_guard lock(guard);
    fault = std::move(shouldFail);
}

FileWriteFaults::~FileWriteFaults() {
    const std::lock_guard lock(guard);
    fault = nullptr;
}

} // namespace velmora::engine
