#include "engine/image/codecs.h"
#include "engine/render/texture.h"
#include "engine/serial/json.h"
#include "host/messages.h"
#include "sandbox/backend/credentials.h"
#include "support/demo_room.h"
#include "support/piped_program.h"
#include "support/quad_recorder.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <thread>

namespace velmora::bench {
namespace {

using Clock = std::chrono::steady_clock;
using engine::Json;

constexpr double MiB = 1024.0 * 1024.0;

struct Start {
    double Milliseconds = 0, ResidentBytes = 0;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Opens the gallery in this process, and writes the quads of its first picture into `folder` for velmora-bare-frame,
/// each texture's pixels as a PNG file; a texture without pixels of its own, such as the glyphs', as a grey one.
void WriteFirstPicture(sandbox::Server& backend, const std::string& owner, const std::filesystem::path& folder) {
    DemoRoom room(backend, owner);
    const QuadRecorder recorder;
    if (!room.Phone().Gallery().Frame(1.0 / sandbox::HeadlessPhone::kFrameRate))
        throw std::runtime_error("The gallery drew nothing.");
    std::ofstream list(folder / "quads.txt");
    std::map<const engine::Texture*, size_t> numbers;
    for (const QuadRecorder::Quad& quad : recorder.Quads()) {
        auto [number, isNew] = numbers.try_emplace(quad.Texture, numbers.size());
        if (isNew) {
            engine::Picture picture;
            if (quad.Texture && quad.Texture->Format() == engine::TextureFormat::Rgba)
                picture = quad.Texture->Pixels();
            if (picture.Empty()) {
                const engine::Vector2Int size = quad.Texture ? quad.Texture->Size() : engine::Vector2Int{1, 1};
                picture = engine::Picture(size.x, size.y, {128, 128, 128, 255});
            }
            const std::string file = fmt::format("{}.png", number->second);
            const std::vector<uint8_t> png = engine::EncodePng(picture);
            std::ofstream(folder / file, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
            list << "texture " << file << '\n';
        }
        list << fmt::format("quad {} {} {} {} {} {} {} {} {}\n", number->second, quad.Area.X, quad.Area.Y,
                            quad.Area.Width, quad.Area.Height, quad.Uv.X, quad.Uv.Y, quad.Uv.Width, quad.Uv.Height);
    }
}

/// The headless host from its start to its first picture of the gallery. It is driven as a phone drives it: no frame
/// runs ahead of real time, and frames are not drawn until the gallery is ready. `pictureBytes` gets the size of the
/// textures alive then.
Start StartHost(sandbox::Server& backend, const std::string& owner, double& pictureBytes) {
    const TemporaryFolder data;
    const Clock::time_point start = Clock::now();
    PipedProgram host({VELMORA_HOST_PROGRAM, "--drive", "--data", data.Path().string(), "--size", "1280x720",
                       "--chat-url", backend.ChatUrl()});
    const auto ask = [&](const Json& command) {
        host.WriteLine(command.Write());
        Json answer = Json::Parse(host.ReadLine());
        if (!answer.Find("ok")->AsBool())
            throw std::runtime_error("The host failed: " + answer.Write());
        return answer;
    };
    int frames = 0;
    const auto stepUntilSent = [&](const std::string& event) {
        for (bool isSent = false; !isSent;) {
            if (frames > 60 * sandbox::HeadlessPhone::kFrameRate)
                throw std::runtime_error("The host did not send " + event);
            std::this_thread::sleep_until(
                start +
                std::chrono::duration<double>(frames++ / static_cast<double>(sandbox::HeadlessPhone::kFrameRate)));
            const Json answer = ask(Json::MakeObject({{"do", "step"}, {"frames", 1}, {"draw", false}}));
            isSent = std::ranges::any_of(answer.Find("messages")->Items(),
                                         [&](const Json& text) { return sandbox::EventName(text.AsText()) == event; });
        }
    };
    const auto post = [&](const std::string& text) { ask(Json::MakeObject({{"do", "post"}, {"text", text}})); };

    stepUntilSent("Initial");
    post(sandbox::TokenMessage(backend.Keys().UserToken(owner), owner, backend.Url()));
    post(sandbox::GalleryRequestMessage({.UserId = owner, .ChatKey = backend.Keys().ChatKey()}));
    stepUntilSent("GalleryReady");
    ask(Json::MakeObject({{"do", "step"}, {"frames", 1}}));
    const Start started{std::chrono::duration<double, std::milli>(Clock::now() - start).count(), host.ResidentBytes()};
    pictureBytes = ask(Json::MakeObject({{"do", "stats"}})).Find("texture_bytes")->AsDouble();
    return started;
}

/// The bare program from its start to its picture.
Start StartBareProgram(const std::filesystem::path& quads) {
    const Clock::time_point start = Clock::now();
    PipedProgram bare({VELMORA_BARE_FRAME_PROGRAM, quads.string()});
    if (!bare.ReadLine().starts_with("drawn"))
        throw std::runtime_error("The bare program did not draw.");
    return {std::chrono::duration<double, std::milli>(Clock::now() - start).count(), bare.ResidentBytes()};
}

/// From the start of the process to the first picture of the gallery, against a bare program that decodes the same
/// pictures and draws the same quads once: the ratio is to stay at or below 2. Each picture is held once, as its
/// encoded source in main memory once it is on the GPU, and the GPU holds of a picture drawn smaller only the mipmap
/// levels from the finest that a pixel can read (the bare program holds each picture without mipmaps). So resident
/// memory then is to stay at most 30 MB above the bare program's, with nothing taken off: `above_mb` is the whole
/// difference.
/// `pictures_mb`, the size of the textures alive, only says what a second copy of them would cost.
void StartToFirstFrame(benchmark::State& state, std::string owner) {
    DemoBackend backend;
    const TemporaryFolder quads;
    WriteFirstPicture(backend.Server(), owner, quads.Path());
    std::vector<double> times, referenceTimes, resident, referenceResident;
    double pictureBytes = 0;
    for (auto _ : state) {
        // By turns which goes first, so that a machine that grows busier slows both alike.
        const bool hostFirst = times.size() % 2 == 0;
        const Start bare = hostFirst ? Start{} : StartBareProgram(quads.Path());
        const Start host = StartHost(backend.Server(), owner, pictureBytes);
        const Start reference = hostFirst ? StartBareProgram(quads.Path()) : bare;
        times.push_back(host.Milliseconds);
        referenceTimes.push_back(reference.Milliseconds);
        resident.push_back(host.ResidentBytes / MiB);
        referenceResident.push_back(reference.ResidentBytes / MiB);
    }
    state.counters["ms"] = Median(times);
    state.counters["reference_ms"] = Median(referenceTimes);
    state.counters["ratio"] = state.counters["ms"] / state.counters["reference_ms"];
    state.counters["resident_mb"] = Median(resident);
    state.counters["reference_resident_mb"] = Median(referenceResident);
    state.counters["above_mb"] = state.counters["resident_mb"] - state.counters["reference_resident_mb"];
    state.counters["pictures_mb"] = pictureBytes / MiB;
}
BENCHMARK_CAPTURE(StartToFirstFrame, Loft, std::string("mika"))->Iterations(6)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(StartToFirstFrame, Salon, std::string("noor"))->Iterations(6)->Unit(benchmark::kSecond);

} // namespace
} // namespace velmora::bench
