#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace velmora::bench {

/// A program run with its standard input and output on pipes to this process, and its errors thrown away. The
/// destructor closes its input and waits for it to end.
class PipedProgram {
public:
    /// Throws when the program cannot be started.
    explicit PipedProgram(const std::vector<std::string>& arguments);
    ~PipedProgram();
    PipedProgram(const PipedProgram&) = delete;
    PipedProgram& operator=(const PipedProgram&) = delete;

    void WriteLine(const std::string& line);
    /// Throws when the program has closed its output.
    std::string ReadLine();
    /// Its resident memory now, in bytes.
    double ResidentBytes() const;

private:
    int _pid = -1;
    FILE* _input = nullptr;
    FILE* _output = nullptr;
};

} // namespace velmora::bench
