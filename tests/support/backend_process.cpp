/*
 * Runs the backend as a child process and learns from a pipe on its standard output when it is
 * ready. `Start` spawns it, waits for the line that says it listens, and then reads
 * connection.json, from which the getters answer. `End` serves the destructor, `Kill`, restarts
 * and failed starts alike: it signals the child, reaps it and closes the pipe, and the -1 it
 * leaves in both fields makes a second call do nothing.
 */
#include "support/backend_process.h"

#include "sandbox/backend/files.h"
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace velmora::test {
namespace {

constexpr auto StartPatience = std::chrono::seconds(60);

/// The first line that `fd` gives within the patience; empty when it ends or stays silent.
std::string ReadLine(int fd) {
    const auto deadline = std::chrono::steady_clock::now() + StartPatience;
    std::string line;
    while (true) {
        // The deadline holds for the whole line and not for each byte: with 59.5 seconds gone, the
        // next poll waits 500 ms at most.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return {};
        char c = 0;
        // Reading single bytes takes nothing beyond the newline out of the pipe. A result of 0
        // means that the other end was closed, as when the child exits early.
        if (read(fd, &c, 1) != 1)
            return {};
        if (c == '\n')
            return line;
        line.push_back(c);
    }
}

} // namespace

BackendProcess::BackendProcess(std::filesystem::path seedFolder) : _seedFolder(std::move(seedFolder)) {
    Start();
}

BackendProcess::~BackendProcess() {
    End(SIGTERM);
}

std::string BackendProcess::Url() const {
    return _connection.at("url");
}

std::string BackendProcess::ChatUrl() const {
    return _connection.at("chatUrl");
}

std::string BackendProcess::ChatKey() const {
    return _connection.at("chatKey");
}

std::string BackendProcess::Token(const std::string& userId) const {
    return User(userId).at("token");
}

std::string BackendProcess::GalleryOf(const std::string& userId) const {
    return User(userId).at("galleryId");
}

const nlohmann::json& BackendProcess::User(const std::string& userId) const {
    for (const nlohmann::json& user : _connection.at("users"))
        if (user.at("id") == userId)
            return user;
    throw std::invalid_argument("The backend has no user " + userId);
}

void BackendProcess::Start() {
    End(SIGTERM);
    int fromBackend[2];
    // O_CLOEXEC keeps these descriptors out of spawned programs. The child still gets its output,
    // since the copy that dup2 makes does not carry the flag.
    if (pipe2(fromBackend, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for the backend");
    _pid = SpawnChild({VELMORA_BACKEND_PROGRAM, "--data", DataFolder().string(), "--seed", _seedFolder.string(),
                       "--port", std::to_string(_port.Port()), "--exit-with-parent"},
                      {.Output = fromBackend[1], .Log = _folder.Path() / "backend.log", .AppendsToLog = true});
    // The parent has to let go of its write end, or a child that dies would not end the pipe and
    // `ReadLine` would wait out its full patience.
    close(fromBackend[1]);
    _output = fromBackend[0];
    if (_pid < 0) {
        End(SIGKILL);
        throw std::runtime_error("cannot start " VELMORA_BACKEND_PROGRAM);
    }
    // It writes this line once its connection file is complete and it listens.
    if (!ReadLine(_output).starts_with("Listening on ")) {
        End(SIGKILL);
        throw std::runtime_error("The backend did not start; its log ends:\n" + Log());
    }
    // A missing file becomes a JSON null, so the failure appears as an exception from `at` in the
    // first getter that is asked.
    _connection = nlohmann::json::parse(sandbox::ReadFile(DataFolder() / "connection.json").value_or("null"));
}

void BackendProcess::Freeze() {
    if (_pid > 0)
        kill(_pid, SIGSTOP);
}

void BackendProcess::Kill() {
    End(SIGKILL);
}

void BackendProcess::End(int signal) {
    if (_pid > 0) {
        kill(_pid, signal);
        // Waiting until the process is gone lets the next `Start` take over the same port and data
        // folder.
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }
    if (_output >= 0) {
        close(_output);
        _output = -1;
    }
}

std::string BackendProcess::Log() const {
    return sandbox::ReadFile(_folder.Path() / "backend.log").value_or("");
}

} // namespace velmora::test
