#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::test {

/// Where a child's standard streams go. `Input` and `Output` are pipe ends that it takes as its own (-1: none); its
/// errors are written to `Log`.
struct ChildStreams {
    int Input = -1;
    int Output = -1;
    std::filesystem::path Log;
    bool AppendsToLog = false;
};

/// Starts the program `arguments[0]` with these arguments and the tests' environment; -1 if it cannot be started.
pid_t SpawnChild(std::vector<std::string> arguments, const ChildStreams& streams);

} // namespace velmora::test
