/*
 * Exercises the replacement of whole files through a draft that takes the place of the old file on
 * commit. Each test works in its own temporary folder, and counting the entries there reveals
 * drafts that were left behind.
 */
#include "engine/base/bytes.h"
#include "engine/files/file_replacement.h"
#include "engine/files/files.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace velmora::engine {
namespace {

struct Files : testing::Test {
    auto FileCount() const { return std::distance(std::filesystem::directory_iterator(Folder.Path()), {}); }

    TemporaryFolder Folder;
    // Initialised from Folder, so it has to stay declared after it.
    std::filesystem::path File = Folder.Path() / "record";
};

TEST_F(Files, AreReplacedReadAndDeleted) {
    ReplaceFile(File, "a longer first text");
    ReplaceFile(File, std::vector<uint8_t>{1, 0, 255});
    EXPECT_EQ(ReadFile(File), (std::vector<uint8_t>{1, 0, 255}));

    DeleteFile(File);
    // Deleting a file that is already gone is no error.
    DeleteFile(File);
    EXPECT_EQ(FileCount(), 0);
    EXPECT_THROW(ReadFile(File), FileError);
    EXPECT_THROW(ReadFile(Folder.Path()), FileError);
    EXPECT_THROW(ReplaceFile(Folder.Path() / "missing/record", "x"), FileError);
}

TEST_F(Files, AFailedWriteLeavesTheOldContentAndNoDraft) {
    // The counter lives in the lambda and makes its second call answer true, so the first write
    // succeeds, the second fails and the third succeeds again.
    const FileWriteFaults faults([n = 0](const auto&) mutable { return ++n == 2; });
    ReplaceFile(File, "first");

    EXPECT_THROW(ReplaceFile(File, "second"), FileError);
    EXPECT_EQ(ReadTextFile(File), "first");
    EXPECT_EQ(FileCount(), 1);

    ReplaceFile(File, "third");
    EXPECT_EQ(ReadTextFile(File), "third");
}

TEST_F(Files, OverlappingWritersDoNotMixAndAnOldDraftIsReused) {
    ReplaceFile(Folder.Path() / "record.new", "left behind by a killed process");
    // Both writers are open before either commits, so a shared draft would mix their bytes. The
    // later commit wins.
    FileReplacement one(File), two(File);
    one.Append(AsBytes("one"));
    two.Append(AsBytes("number two"));

    one.Commit();
    EXPECT_EQ(ReadTextFile(File), "one");
    two.Commit();
    EXPECT_EQ(ReadTextFile(File), "number two");
    EXPECT_EQ(FileCount(), 1);
}

} // namespace
} // namespace velmora::engine
