/*
 * Runs a child program and talks to it line by line over two pipes, one for each direction. Calls
 * normally alternate: a written line is flushed at once, then a read blocks until a whole line has
 * come back.
 */
#include "support/piped_program.h"

#include "support/child_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace velmora::bench {

PipedProgram::PipedProgram(const std::vector<std::string>& arguments) {
    int input[2], output[2];
    // Close-on-exec keeps this process's pipe ends out of the programs it starts. A stray copy of
    // the input's write end would keep the child from seeing end of file.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("No pipe can be made.");
    _pid = test::SpawnChild(arguments, {.Input = input[0], .Output = output[1], .Log = "/dev/null"});
    // While this process held the child's output end, ReadLine would never meet end of file.
    close(input[0]);
    close(output[1]);
    _input = fdopen(input[1], "w");
    _output = fdopen(output[0], "r");
    if (_pid < 0)
        throw std::runtime_error("Cannot start " + arguments.front());
}

// Both pipes close before the wait: a child that reads until end of file would otherwise never
// finish, and waitpid would block forever.
PipedProgram::~PipedProgram() {
    if (_input)
        fclose(_input);
    if (_output)
        fclose(_output);
    if (_pid > 0) {
        int status = 0;
        waitpid(_pid, &status, 0);
    }
}

void PipedProgram::WriteLine(const std::string& line) {
    std::fputs(line.c_str(), _input);
    std::fputc('\n', _input);
    // A stream on a pipe is fully buffered, so without the flush the line could stay here while
    // ReadLine waits for its answer.
    std::fflush(_input);
}

std::string PipedProgram::ReadLine() {
    std::string line;
    for (int c; (c = std::fgetc(_output)) != '\n';) {
        if (c == EOF)
            throw std::runtime_error("The program ended early.");
        line += static_cast<char>(c);
    }
    return line;
}

double PipedProgram::ResidentBytes() const {
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives kilobytes: for "VmRSS: 2048 kB" stod skips the blanks, stops at the
        // unit and yields 2048, so the result is 2097152.
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) * 1024;
    }
    throw std::runtime_error("The program's memory cannot be read.");
}

} // namespace velmora::bench
