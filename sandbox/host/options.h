#pragma once

#include "host/app.h"
#include "host/module.h"

#include <span>

namespace velmora::sandbox {

extern const char kUsage[];

/// The command line of velmora-host.
struct Options {
    bool Help = false, Drive = false, Headless = false, Verbose = false;
    std::filesystem::path Data, ConnectionFile;
    std::string ChatUrl;
    Screen Size;
    AppOptions App;

    /// Throws std::runtime_error with what is wrong.
    static Options Parse(std::span<char* const> arguments);
};

} // namespace velmora::sandbox
