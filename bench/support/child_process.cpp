/*
 * Starts a program with its standard input and output on pipes and talks to it line by line, while
 * its error output is discarded. Both pipes are wrapped in buffered streams, and the process id
 * serves for reading its memory and for the final wait.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

extern char** environ;

namespace velmora::bench {

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) {
    int input[2], output[2];
    // Close-on-exec keeps the child from inheriting the original pipe ends; the copies made by
    // dup2 stay open.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("No pipe can be made.");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int failure = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    // With this copy open, reading would never meet the end of the output after the child exits.
    close(output[1]);
    _input = fdopen(input[1], "w");
    _output = fdopen(output[0], "r");
    if (failure != 0) {
        _pid = -1;
        throw std::runtime_error("Cannot start " + arguments.front());
    }
}

// Input closes before the wait, so that a child reading until end of input can finish. The wait
// blocks until it exits.
ChildProcess::~ChildProcess() {
    if (_input)
        fclose(_input);
    if (_output)
        fclose(_output);
    if (_pid > 0) {
        int status = 0;
        waitpid(_pid, &status, 0);
    }
}

void ChildProcess::WriteLine(const std::string& line) {
    std::fputs(line.c_str(), _input);
    std::fputc('\n', _input);
    // Without the flush the line could sit in the buffer while both sides wait.
    std::fflush(_input);
}

std::string ChildProcess::ReadLine() {
    std::string line;
    // An int keeps EOF distinct from the byte 255.
    for (int c; (c = std::fgetc(_output)) != '\n';) {
        if (c == EOF)
            throw std::runtime_error("The program ended early.");
        line += static_cast<char>(c);
    }
    return line;
}

double ChildProcess::ResidentBytes() const {
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) * 1024;
    }
    throw std::runtime_error("The program's memory cannot be read.");
}

} // namespace velmora::bench
