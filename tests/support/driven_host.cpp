/*
 * Runs the host program as a child process and drives it over two pipes, one line of JSON each way
 * per command. Gestures, frames and lookups all go through Send, which blocks until the answer
 * line has come, so commands and answers stay paired. Send also collects the messages and the
 * longest step time that later calls hand out. Time in the host moves by the Step calls that the
 * gestures make, and StepUntil alternates them with a check. After Quit or Kill a further Send
 * throws.
 */
#include "support/driven_host.h"

#include "support/child_process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmora::test {

DrivenHost::DrivenHost(std::filesystem::path dataFolder, const Options& options) : _logFile(dataFolder / "host.log") {
    // The folder has to exist before the child starts, since its log file lies in it.
    std::filesystem::create_directories(dataFolder);
    int toHost[2], fromHost[2];
    // Close-on-exec keeps these ends out of other programs started later. A stray copy of the
    // write end would keep the host's input open after Quit has closed ours, and waitpid would not
    // return.
    if (pipe2(toHost, O_CLOEXEC) != 0 || pipe2(fromHost, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for the host");

    std::vector<std::string> arguments{VELMORA_HOST_PROGRAM, "--drive", "--data",
                                       dataFolder.string(),  "--size",  options.Size};
    if (!options.ChatUrl.empty())
        arguments.insert(arguments.end(), {"--chat-url", options.ChatUrl});
    _pid = SpawnChild(std::move(arguments), {.Input = toHost[0], .Output = fromHost[1], .Log = _logFile});
    // The child has its own copies of these two ends. If ours of the output stayed open, reading
    // after the child's death would block instead of reaching the end of the file.
    close(toHost[0]);
    close(fromHost[1]);
    if (_pid < 0) {
        close(toHost[1]);
        close(fromHost[0]);
        throw std::runtime_error("cannot start " VELMORA_HOST_PROGRAM);
    }
    // The streams own the descriptors from here on, and the fclose calls in Quit close them.
    _input = fdopen(toHost[1], "w");
    _output = fdopen(fromHost[0], "r");
}

DrivenHost::~DrivenHost() {
    Quit();
}

// The input is closed before the wait, because its end is what tells the host to finish. Each step
// resets its member, so a second call, such as the destructor's after Kill, skips to the stored
// status. A process ended by a signal gives -1.
int DrivenHost::Quit() {
    if (_input) {
        std::fclose(_input);
        _input = nullptr;
    }
    if (_pid > 0) {
        waitpid(_pid, &_status, 0);
        _pid = -1;
    }
    if (_output) {
        std::fclose(_output);
        _output = nullptr;
    }
    return WIFEXITED(_status) ? WEXITSTATUS(_status) : -1;
}

void DrivenHost::Kill() {
    // The check matters: kill with a pid of -1 would signal all processes that the user may
    // signal.
    if (_pid > 0)
        kill(_pid, SIGKILL);
    Quit();
}

namespace {

/// The end of a log, for a failure's message.
std::string LastLines(const std::string& log, int count = 30) {
    size_t start = log.size();
    // The loop goes back one line break more than `count`, because the log's last line ends with
    // one itself. With a count of 1, "a\nb\n" gives the breaks at 3 and then 1, so "b\n" remains.
    for (int line = 0; line <= count && start != std::string::npos && start > 0; ++line)
        start = log.rfind('\n', start - 1);
    return start == std::string::npos ? log : log.substr(start + 1);
}

} // namespace

std::string DrivenHost::Log() const {
    std::ifstream file(_logFile);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

DrivenHost::Json DrivenHost::Send(const Json& command) {
    if (!_input)
        throw std::runtime_error("the host has quit");
    // dump() without an indent escapes line breaks within strings, so the one added here ends the
    // command.
    const std::string line = command.dump() + '\n';
    const auto sent = std::chrono::steady_clock::now();
    std::fwrite(line.data(), 1, line.size(), _input);
    // Without the flush the command could stay in our buffer while both processes wait for each
    // other.
    std::fflush(_input);
    std::string answer;
    for (int c; (c = std::fgetc(_output)) != EOF && c != '\n';)
        answer.push_back(char(c));
    if (command.value("do", "") == "step")
        _longestStep =
            std::max(_longestStep,
                     std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent));
    // The last argument turns parse errors into a discarded value. A host that died gives an empty
    // answer, which ends up here too, and the caller gets an empty object.
    Json reply = Json::parse(answer, nullptr, false);
    if (reply.is_discarded() || !reply.value("ok", false)) {
        ADD_FAILURE() << command.dump() << " was answered with \"" << answer << "\"; the log ends:\n"
                      << LastLines(Log());
        return reply.is_discarded() ? Json::object() : reply;
    }
    for (const Json& message : reply.at("messages"))
        _messages.push_back(message.get<std::string>());
    return reply;
}

void DrivenHost::Post(const std::string& text) {
    Send({{"do", "post"}, {"text", text}});
}

// Step(5) sends 4 frames undrawn and then 1 drawn; Step(1) sends the drawn one alone.
void DrivenHost::Step(int frames) {
    // Inspection sees the last frame drawn, so the last one is.
    if (frames > 1)
        Send({{"do", "step"}, {"frames", frames - 1}, {"draw", false}});
    Send({{"do", "step"}, {"frames", 1}, {"draw", true}});
}

void DrivenHost::Touch(const char* phase, float x, float y) {
    Send({{"do", "touch"}, {"id", 0}, {"phase", phase}, {"x", x}, {"y", y}});
}

void DrivenHost::Tap(float x, float y) {
    Touch("down", x, y);
    // Frames between the two phases let the host see the finger down before it goes up.
    Step(2);
    Touch("up", x, y);
    Step(2);
}

void DrivenHost::Tap(const std::string& name) {
    const auto seen = Find(name);
    if (!seen) {
        ADD_FAILURE() << "nothing to tap is called " << name;
        return;
    }
    Tap(seen->CenterX(), seen->CenterY());
}

void DrivenHost::Hold(const Seen& what, float seconds) {
    Touch("down", what.CenterX(), what.CenterY());
    // Game time runs at 60 frames a second, so 0.5 s is 30 frames.
    Step(int(seconds * 60));
    Touch("up", what.CenterX(), what.CenterY());
    Step(2);
}

void DrivenHost::Drag(float fromX, float fromY, float toX, float toY, int frames) {
    Touch("down", fromX, fromY);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        // The share ends at 1, so the last move already reaches the target: 4 frames from 0 to 100
        // pass 25, 50, 75 and 100.
        const float t = float(frame) / float(frames);
        Touch("move", fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
        Step();
    }
    Touch("up", toX, toY);
    Step(2);
}

void DrivenHost::Type(const std::string& text) {
    Send({{"do", "type"}, {"text", text}});
    Step(2);
}

void DrivenHost::Key(const std::string& key) {
    Send({{"do", "key"}, {"key", key}});
    Step(2);
}

void DrivenHost::Resize(int width, int height, std::optional<std::array<float, 4>> safe) {
    Json command{{"do", "resize"}, {"width", width}, {"height", height}};
    if (safe)
        command["safe"] = *safe;
    Send(command);
    Step(2);
}

void DrivenHost::Screenshot(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    Send({{"do", "screenshot"}, {"path", path.string()}});
}

std::vector<DrivenHost::Seen> DrivenHost::Inspect() {
    std::vector<Seen> objects;
    const Json reply = Send({{"do", "inspect"}});
    // A refused command has no objects and has already failed the test in Send.
    if (!reply.contains("objects"))
        return objects;
    for (const Json& object : reply.at("objects")) {
        const Json& rect = object.at("rect");
        objects.push_back({object.at("name"), object.at("path"), object.value("text", ""), object.value("item", ""),
                           rect[0], rect[1], rect[2], rect[3]});
    }
    return objects;
}

std::vector<DrivenHost::Seen> DrivenHost::FindAll(const std::string& name) {
    std::vector<Seen> found;
    // The slash makes the name match a whole path segment: "Love" finds "Reactions/Love" but not
    // "Reactions/Glove".
    for (Seen& seen : Inspect())
        if (seen.Name == name || seen.Path.ends_with('/' + name))
            found.push_back(std::move(seen));
    return found;
}

std::optional<DrivenHost::Seen> DrivenHost::Find(const std::string& name) {
    auto found = FindAll(name);
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

std::optional<DrivenHost::Seen> DrivenHost::FindText(const std::string& text) {
    for (Seen& seen : Inspect())
        if (seen.Text.find(text) != std::string::npos)
            return std::move(seen);
    return std::nullopt;
}

bool DrivenHost::IsShown(const std::string& name) {
    return Find(name).has_value();
}

bool DrivenHost::ShowsText(const std::string& text) {
    return FindText(text).has_value();
}

// The condition is checked before any step, so one that holds already costs no frame.
bool DrivenHost::StepUntil(const std::function<bool()>& done, const std::string& what, std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "no " << what << " within " << patience.count() << " s; the log ends:\n"
                          << LastLines(Log());
            return false;
        }
        Step(3);
    }
    return true;
}

bool DrivenHost::HasSent(const std::string& event) const {
    // The closing quote keeps "Gallery" from matching "GalleryReady". The text has no spaces, so
    // it finds messages in compact JSON.
    const std::string quoted = "\"event\":\"" + event + '"';
    return std::ranges::any_of(_messages,
                               [&](const std::string& message) { return message.find(quoted) != std::string::npos; });
}

} // namespace velmora::test
