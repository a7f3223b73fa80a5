/*
 * Reads, replaces and deletes whole files with blocking calls and turns failures into FileError.
 * Both read functions share one template that sizes its buffer from fstat, and both forms of
 * ReplaceFile end in a FileReplacement that is filled once and committed.
 */
#include "engine/files/files.h"

#include "engine/base/bytes.h"
#include "engine/files/file_replacement.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace velmora::engine {
namespace {

constexpr off_t MaxFileBytes = off_t{256} * 1024 * 1024;

template <class Content>
Content Read(const std::filesystem::path& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    struct stat status {};
    // Asks about the open handle rather than the path, so the checks and the read concern the same
    // file even if the path is replaced in between.
    if (!file || fstat(fileno(file.get()), &status) != 0)
        throw FileError("read", path, errno);
    if (!S_ISREG(status.st_mode))
        throw FileError("read", path, "it is not a file");
    if (status.st_size > MaxFileBytes)
        throw FileError("read", path, EFBIG);

    Content content(static_cast<size_t>(status.st_size), 0);
    // Asks for one item of the full size, so a file that has shrunk since fstat yields 0 and
    // fails. An empty file skips the call, which would return 0 as well.
    if (!content.empty() && std::fread(content.data(), content.size(), 1, file.get()) != 1)
        throw FileError("read", path, EIO);
    return content;
}

} // namespace

bool FileExists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    return Read<std::vector<uint8_t>>(path);
}

std::string ReadTextFile(const std::filesystem::path& path) {
    return Read<std::string>(path);
}

void ReplaceFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    FileReplacement replacement(path);
    replacement.Append(bytes);
    replacement.Commit();
}

void ReplaceFile(const std::filesystem::path& path, std::string_view text) {
    ReplaceFile(path, AsBytes(text));
}

void DeleteFile(const std::filesystem::path& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        throw FileError("delete", path, errno);
}

void CreateFolder(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        throw FileError("create", path, error.message());
}

} // namespace velmora::engine
