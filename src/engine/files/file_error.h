/*
 * Composes one message from the action, the path and a reason; an errno value such as ENOSPC is
 * first turned into its text by the generic category.
 */
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace velmora::engine {

class FileError : public std::runtime_error {
public:
    /// Reads "Cannot <action> <path>: <reason>".
    FileError(const std::string& action, const std::filesystem::path& path, const std::string& reason)
        : runtime_error("Cannot " + action + " " + path.string() + ": " + reason) {}
    FileError(const std::string& action, const std::filesystem::path& path, int errorNumber)
        : FileError(action, path, std::generic_category().message(errorNumber)) {}
};

} // namespace velmora::engine
