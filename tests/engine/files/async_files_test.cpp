/*
 * Checks two ways of storing files: queued operations that take effect in the order of their
 * calls, and files encrypted with a key that the host supplies. Failures surface as FileError in
 * both, for queued work when its result is awaited.
 */
#include "engine/base/bytes.h"
#include "engine/base/platform.h"
#include "engine/files/async_files.h"
#include "engine/files/files.h"
#include "engine/files/protected_file.h"
#include "support/engine_test.h"

namespace velmora::engine {
namespace {

using AsyncFiles = EngineTest;
using ProtectedFile = EngineTest;

TEST_F(AsyncFiles, TakeEffectInOrderAlsoAfterAFailureAndAtShutdown) {
    const auto path = DataFolder.Path() / "record";
    const auto tooEarly = ReadFileAsync(path);
    // The second write is tiny and would overtake this one if both ran side by side, leaving the
    // zeros in the file.
    ReplaceFileAsync(path, std::vector<uint8_t>(8'000'000)).Forget();
    ReplaceFileAsync(path, {'b'}).Forget();

    EXPECT_EQ(Await(ReadTextFileAsync(path)), "b");
    EXPECT_THROW(Await(tooEarly), FileError);

    // Nothing awaits these two, so StopRuntime has to finish them before it returns.
    DeleteFileAsync(path).Forget();
    ReplaceFileAsync(path, {'c'}).Forget();
    StopRuntime();
    EXPECT_EQ(ReadTextFile(path), "c");
}

TEST_F(ProtectedFile, NeedsTheHostsKeyAndNoticesChanges) {
    const auto path = DataFolder.Path() / "Token";
    const auto useKey = [](uint8_t byte) { Host().ProtectedStorageKey = [=] { return std::vector(32, byte); }; };
    EXPECT_THROW(ReplaceProtectedFile(path, "secret"), FileError);
    EXPECT_FALSE(FileExists(path));

    useKey(1);
    ReplaceProtectedFile(path, "secret");
    std::string stored = ReadTextFile(path);
    EXPECT_EQ(ReadProtectedFile(path), "secret");
    EXPECT_EQ(stored.find("secret"), std::string::npos);

    useKey(2);
    EXPECT_THROW(ReadProtectedFile(path), FileError);

    // With the right key back in place, the errors below can come from the damage alone: one
    // flipped bit, then a file cut to five bytes.
    useKey(1);
    stored.back() ^= 1;
    for (const std::string& damaged : {stored, stored.substr(0, 5)}) {
        ReplaceFile(path, damaged);
        EXPECT_THROW(ReadProtectedFile(path), FileError);
    }
}

} // namespace
} // namespace velmora::engine
