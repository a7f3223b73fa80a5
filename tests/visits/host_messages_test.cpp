/*
 * Posts malformed host messages, some of which carry the real token or chat key, then runs a whole
 * visit and searches the collected log lines for either.
 */
#include "host/messages.h"
#include "support/visit_test.h"

#include <algorithm>

namespace velmora {
namespace {

using HostMessagesTest = VisitTest;

TEST_F(HostMessagesTest, JunkIsDroppedAndNoLineOfAWholeVisitTellsTheTokenOrTheChatKey) {
    test::TestBackend& backend = Backend();
    const std::string token = backend.Token("noor"), chatKey = backend.ChatKey();
    // Both are searched for as substrings below: an empty one would be found in each line, and a
    // very short one could match by chance.
    ASSERT_GE(std::min(token.size(), chatKey.size()), 8u);
    WaitForEvent("Initial");

    sandbox::GalleryRequest unknownMode{.UserId = "mika", .ChatKey = chatKey};
    unknownMode.Mode = static_cast<VisitMode>(2);
    const std::string junk[] = {
        "not json",
        R"({"event":"OnTokenChange","data":{"token":")" + token,
        sandbox::GalleryRequestMessage(unknownMode),
        R"({"event":"OnTokenChange","data":[{"Token":")" + token + R"("}]})",
        R"({"event":7})",
    };
    for (const std::string& text : junk) {
        Post(text);
        Step();
    }
    // The total is exact for the five texts, so a change in what is logged as an error fails here.
    EXPECT_EQ(Log.TakeErrors(), 4);

    OpenGallery(backend, "noor", {.UserId = "mika"});
    EXPECT_EQ(std::ranges::count(Events(), "GalleryReady"), 1);
    Tap("PreviewBack");
    WaitForEvent("ExitGallery");

    for (const std::string& line : Log.Lines()) {
        EXPECT_EQ(line.find(token), line.npos) << line;
        EXPECT_EQ(line.find(chatKey), line.npos) << line;
    }
}

} // namespace
} // namespace velmora
