#include "engine/files/async_files.h"

#include "engine/async/worker.h"
#include "engine/base/global.h"
#include "engine/files/files.h"

#include <future>
#include <utility>

namespace velmora::engine {
namespace {

struct FileQueue {
    /// Ready once the operation that was started last has ended.
    std::future<void> Last;
};

/// Workers take jobs first come, first served, so the predecessor that a job waits for is always running already.
template <class Operation>
auto RunInTurn(Operation operation) {
    std::promise<void> turn;
    std::future<void> previous = std::exchange(Global<FileQueue>().Last, turn.get_future());
    return RunOnWorker(
        [operation = std::move(operation), previous = std::move(previous), turn = std::move(turn)]() mutable {
            // Dropping the promise makes its future ready, also when the operation throws.
            const std::promise<void> held = std::move(turn);
            if (previous.valid())
                previous.wait();
            return operation();
        });
}

} // namespace

Task<std::vector<uint8_t>> ReadFileAsync(std::filesystem::path path) {
    return RunInTurn([path = std::move(path)] { return ReadFile(path); });
}

Task<std::string> ReadTextFileAsync(std::filesystem::path path) {
    return RunInTurn([path = std::move(path)] { return ReadTextFile(path); });
}

Task<> ReplaceFileAsync(std::filesystem::path path, std::vector<uint8_t> bytes) {
    return RunInTurn([path = std::move(path), bytes = std::move(bytes)] { ReplaceFile(path, bytes); });
}

Task<> ReplaceFileAsync(std::filesystem::path path, std::function<std::vector<uint8_t>()> makeBytes) {
    return RunInTurn([path = std::move(path), makeBytes = std::move(makeBytes)] { ReplaceFile(path, makeBytes()); });
}

Task<> DeleteFileAsync(std::filesystem::path path) {
    return RunInTurn([path = std::move(path)] { DeleteFile(path); });
}

} // namespace velmora::engine
