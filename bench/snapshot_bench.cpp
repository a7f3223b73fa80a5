#include "data/storage/snapshot_files.h"
#include "engine/async/frame_loop.h"
#include "engine/image/codecs.h"
#include "engine/render/texture.h"
#include "engine/runtime.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace velmora::bench {
namespace {

using namespace engine;

double Milliseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

/// Soft gradients with fine grain, which compress about as badly as a room does.
Picture RoomLike(int width, int height) {
    Picture picture(width, height);
    uint32_t grain = 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            grain = grain * 1664525u + 1013904223u;
            const auto noise = static_cast<uint8_t>(grain >> 29);
            picture.At(x, y) = {static_cast<uint8_t>(200 + x % 40 + noise), static_cast<uint8_t>(180 + y % 50),
                                static_cast<uint8_t>(150 + noise * 3), 255};
        }
    }
    return picture;
}

/// While the gallery's snapshot is written, the host's thread goes on running frames. The longest of those frames
/// against encoding the same picture on the host's thread, as the snapshot files are encoded: the ratio is to stay well
/// below 1.
void SnapshotWriteAgainstEncoding(benchmark::State& state) {
    const TemporaryFolder folder;
    const Runtime runtime{Platform{.DataFolder = folder.Path().string()}};
    const Picture picture = RoomLike(1800, 1600);
    const TexturePtr texture = Texture::Create(picture);

    std::vector<double> longestFrames, encodings;
    for (auto _ : state) {
        double longest = 0;
        auto start = std::chrono::steady_clock::now();
        Task<std::string> write = SnapshotFiles::SaveGallerySnapshot("bench", texture);
        longest = Milliseconds(start);
        while (!write.IsFinished()) {
            start = std::chrono::steady_clock::now();
            RunFrame(1.0f / 60);
            longest = std::max(longest, Milliseconds(start));
        }
        longestFrames.push_back(longest);

        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(EncodePng(picture, PngFormat::Rgb8, PngEffort::Quick));
        encodings.push_back(Milliseconds(start));
    }

    auto median = [](std::vector<double>& times) {
        std::ranges::sort(times);
        return times[times.size() / 2];
    };
    state.counters["longest_frame_ms"] = median(longestFrames);
    state.counters["encode_ms"] = median(encodings);
    state.counters["ratio"] = state.counters["longest_frame_ms"] / state.counters["encode_ms"];
}
BENCHMARK(SnapshotWriteAgainstEncoding)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora::bench
