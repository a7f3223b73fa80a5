#include "host/headless_phone.h"
#include "host/messages.h"
#include "sandbox/backend/credentials.h"
#include "sandbox/backend/server.h"
#include "support/temporary_folder.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <optional>

namespace velmora::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

/// Mika's demo gallery on a backend of its own, whose chat channel Sam has filled with `count` messages; Mika opens the
/// full chat and holds a finger on its list.
class FullChat {
public:
    explicit FullChat(int count) {
        const std::string gallery = Json::parse(_server.RecordsOf("gallery", "mika")).at(0).at("id");
        httplib::Client backend(_server.Url());
        const auto channel =
            backend.Post("/friends/api/channel", {{"Authorization", "Bearer " + _server.Keys().UserToken("sam")}},
                         Json{{"id", gallery}, {"type", "livestream"}}.dump(), "application/json");
        if (!channel || channel->status != 200)
            throw std::runtime_error("No chat channel");
        const Json reply = Json::parse(channel->body);
        const std::string channelId = reply.at("channelId"), prefix = _server.ChatUrl().substr(_server.Url().size());
        const httplib::Headers chatHeaders{{"X-Chat-Key", _server.Keys().ChatKey()},
                                           {"X-Chat-User", "sam"},
                                           {"Authorization", "Bearer " + reply.at("token").get<std::string>()}};
        const std::string messages = fmt::format("{}/channels/{}/messages", prefix, channelId);
        for (int i = 0; i < count; ++i) {
            const std::string text =
                i % 3 == 0 ? fmt::format("{}: the blue pair on the left is from a 1994 run, and the box is the first "
                                         "one, with its tag still on.",
                                         i)
                           : fmt::format("{}: nice shelf", i);
            const auto sent = backend.Post(
                messages, chatHeaders, Json{{"id", fmt::format("m{}", i)}, {"text", text}}.dump(), "application/json");
            if (!sent || sent->status != 201)
                throw std::runtime_error("A message was not stored");
        }
        // What a visitor will be handed, so that the frames measured are those of a channel this long.
        const auto query = backend.Post(prefix + "/channels/query", chatHeaders,
                                        Json{{"filters", Json::array()}, {"limit", 1}}.dump(), "application/json");
        if (!query || query->status != 200 ||
            Json::parse(query->body).at("channels").at(0).at("messages").size() != static_cast<size_t>(count))
            throw std::runtime_error("The channel does not hold the messages sent");

        WaitFor([&] { return HasSent("Initial"); }, "The module did not start.");
        _phone.Gallery().Post(sandbox::TokenMessage(_server.Keys().UserToken("mika"), "mika", _server.Url()));
        _phone.Gallery().Post(sandbox::GalleryRequestMessage(
            {.Mode = sandbox::VisitMode::Preview, .UserId = "mika", .ChatKey = _server.Keys().ChatKey()}));
        WaitFor([&] { return HasSent("GalleryReady") && !_phone.Find("LoadingOverlay") && _phone.Find("ChatOpen"); },
                "The chat did not connect.");
        _phone.Step(60, true);
        _phone.Tap(_phone.Find("ChatOpen")->Center());
        WaitFor([&] { return _phone.Find("ChatClose").has_value(); }, "The full chat did not open.");
        _phone.Step(60, true);
        const auto list = _phone.Find("MessageList");
        if (!list)
            throw std::runtime_error("The full chat has no list.");
        _finger = list->Center();
        _phone.Gallery().Touch(0, VELMORA_TOUCH_DOWN, _finger);
        _phone.Step();
    }

    ~FullChat() { _phone.Gallery().Touch(0, VELMORA_TOUCH_UP, _finger); }

    /// Moves the finger up and down the list by a few rows and draws the frame that follows.
    void ScrollFrame() {
        const float offset = 150 * std::sin(static_cast<float>(++_frame) / 8);
        _phone.Gallery().Touch(0, VELMORA_TOUCH_MOVE, {_finger.X, _finger.Y + offset});
        _phone.Step(1, true);
        glFinish();
    }

    /// Whether a message row lies within the list, so that the frames measured draw some.
    bool ShowsRows() {
        const auto list = _phone.Find("MessageList");
        return list && std::ranges::any_of(_phone.FindAll("MessageRow"), [&](const sandbox::SeenObject& row) {
                   return row.Rect.y < list->Rect.y + list->Rect.height && row.Rect.y + row.Rect.height > list->Rect.y;
               });
    }

private:
    /// Inspection sees the last frame drawn, so these frames are drawn.
    void WaitFor(const std::function<bool()>& done, const char* failure) {
        if (!_phone.StepUntil(
                [&] {
                    _phone.Step(1, true);
                    return done();
                },
                std::chrono::seconds(60)))
            throw std::runtime_error(failure);
    }

    bool HasSent(const std::string& event) {
        std::ranges::move(_phone.Gallery().TakeMessages(), std::back_inserter(_messages));
        return std::ranges::any_of(_messages,
                                   [&](const std::string& text) { return sandbox::EventName(text) == event; });
    }

    TemporaryFolder _data;
    sandbox::Server _server{{.DataFolder = _data.Path() / "backend", .SeedFolder = VELMORA_DEMO_FOLDER}};
    sandbox::HeadlessPhone _phone{
        {.DataFolder = _data.Path() / "phone", .ChatUrl = _server.ChatUrl(), .Log = [](auto, auto&) {}}, {1280, 720}};
    std::vector<std::string> _messages;
    sandbox::Point _finger{};
    int _frame = 0;
};

/// The median time of a scrolled frame in a channel of `count` messages, after a second of warming up; none when the
/// list has by then been scrolled away from its messages, so that its frames would draw none.
std::optional<double> MedianScrollFrame(int count, int frames) {
    FullChat chat(count);
    for (int i = 0; i < 60; ++i)
        chat.ScrollFrame();
    if (!chat.ShowsRows())
        return std::nullopt;
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        chat.ScrollFrame();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// The full chat view scrolled by a finger, in a channel of that many messages against one of 20. A process holds one
/// module at a time, so the two do not take turns frame by frame as in the other comparisons: each iteration measures
/// the short channel and then the long one. The ratio is to stay below 1.5.
void LongChatAgainstShort(benchmark::State& state) {
    std::vector<double> longTimes, shortTimes;
    for (auto _ : state) {
        const auto shortTime = MedianScrollFrame(20, 300);
        const auto longTime = MedianScrollFrame(static_cast<int>(state.range(0)), 300);
        if (!shortTime || !longTime)
            return state.SkipWithError("The scrolled list shows no message");
        shortTimes.push_back(*shortTime);
        longTimes.push_back(*longTime);
    }
    const auto median = [](std::vector<double>& times) {
        std::ranges::sort(times);
        return times[times.size() / 2];
    };
    state.counters["ms"] = median(longTimes);
    state.counters["reference_ms"] = median(shortTimes);
    state.counters["ratio"] = state.counters["ms"] / state.counters["reference_ms"];
}
BENCHMARK(LongChatAgainstShort)->ArgName("messages")->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora::bench
