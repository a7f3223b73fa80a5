#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora::test {

/// A `velmora-host --drive` in a process of its own: another phone, with a module of its own, that the test plays the
/// app and the finger for. Every call sends one command and reads its answer; a refused command fails the test.
///
///     DrivenHost noor(folder / "noor", {.ChatUrl = backend.ChatUrl()});
///     noor.Post(sandbox::TokenMessage(...));
///     noor.WaitUntilShown("ChatOpen");
///     noor.Tap("ChatOpen");
class DrivenHost {
public:
    using Json = nlohmann::json;

    struct Options {
        std::string Size = "1280x720";
        std::string ChatUrl;
    };

    struct Seen {
        /// `Item` is the id of a gallery item, empty for anything else.
        std::string Name, Path, Text, Item;
        float X = 0, Y = 0, Width = 0, Height = 0;

        float CenterX() const { return X + Width / 2; }
        float CenterY() const { return Y + Height / 2; }
    };

    DrivenHost(std::filesystem::path dataFolder, const Options& options);
    /// Ends the input, so that the module is destroyed as when the app quits, and waits for the process.
    ~DrivenHost();
    DrivenHost(const DrivenHost&) = delete;
    DrivenHost& operator=(const DrivenHost&) = delete;

    /// Sends one command and answers its reply; the texts that the module sent to the host are kept for `Messages`.
    Json Send(const Json& command);

    void Post(const std::string& text);
    void Step(int frames = 1);
    void Touch(const char* phase, float x, float y);
    void Tap(float x, float y);
    void Tap(const std::string& name);
    /// Holds a finger on the middle of what `name` finds for `seconds` of game time, then lifts it.
    void Hold(const Seen& what, float seconds);
    /// Drags a finger from one point to another over `frames` frames.
    void Drag(float fromX, float fromY, float toX, float toY, int frames);
    void Type(const std::string& text);
    void Key(const std::string& key);
    void Resize(int width, int height, std::optional<std::array<float, 4>> safe = std::nullopt);
    void Screenshot(const std::filesystem::path& path);

    std::vector<Seen> Inspect();
    /// By name, or by the end of its path ("ReactionPanel/Reactions/Love").
    std::vector<Seen> FindAll(const std::string& name);
    std::optional<Seen> Find(const std::string& name);
    /// What shows `text`, alone or within a longer one.
    std::optional<Seen> FindText(const std::string& text);
    bool IsShown(const std::string& name);
    bool ShowsText(const std::string& text);

    /// Steps until `done` holds, failing the test when it does not within `patience` of real time.
    bool StepUntil(const std::function<bool()>& done, const std::string& what,
                   std::chrono::seconds patience = std::chrono::seconds(30));
    bool WaitUntilShown(const std::string& name) {
        return StepUntil([&] { return IsShown(name); }, name + " shown");
    }
    bool WaitUntilText(const std::string& text) {
        return StepUntil([&] { return ShowsText(text); }, '"' + text + "\" shown");
    }

    /// The longest real time that one "step" command took since the last call. A frame that waits for the network
    /// shows here; the steps of this class run one or two frames at a time, except `Step(n)` and `Hold`.
    std::chrono::milliseconds TakeLongestStep() { return std::exchange(_longestStep, {}); }

    /// The texts that the module sent to the host so far, and which of them have this "event".
    const std::vector<std::string>& Messages() const { return _messages; }
    bool HasSent(const std::string& event) const;

    /// Ends the input and waits; the exit status.
    int Quit();
    /// Ends the process at once, as the system ends an app, and waits for it.
    void Kill();
    /// Everything the process wrote to its standard error so far: its log.
    std::string Log() const;

private:
    std::filesystem::path _logFile;
    int _pid = -1;
    std::FILE* _input = nullptr;
    std::FILE* _output = nullptr;
    int _status = -1;
    std::vector<std::string> _messages;
    std::chrono::milliseconds _longestStep{};
};

} // namespace velmora::test
