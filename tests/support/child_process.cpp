/*
 * Starts a program with posix_spawn, describing beforehand as file actions how its standard
 * streams are replaced. A stream given as -1 gets no action, so the child inherits the parent's.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace velmora::test {

pid_t SpawnChild(std::vector<std::string> arguments, const ChildStreams& streams) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (streams.Input >= 0)
        posix_spawn_file_actions_adddup2(&actions, streams.Input, STDIN_FILENO);
    if (streams.Output >= 0)
        posix_spawn_file_actions_adddup2(&actions, streams.Output, STDOUT_FILENO);
    const std::string log = streams.Log.string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | (streams.AppendsToLog ? O_APPEND : O_TRUNC), 0644);
    std::vector<char*> argv;
    // The pointers lead into the strings of `arguments`, a copy that lives until the spawn has
    // returned. The list has to end with a null.
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    // This call does not search PATH, and it returns an error number instead of setting errno.
    const int failed = posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

} // namespace velmora::test
