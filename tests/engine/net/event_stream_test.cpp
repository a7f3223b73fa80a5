#include "engine/net/event_stream.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::engine {
namespace {

std::vector<std::string> Read(const std::vector<std::string_view>& chunks) {
    EventStreamReader reader;
    std::vector<std::string> events;
    for (const std::string_view chunk : chunks)
        reader.Feed(
            chunk, [&](const StreamEvent& event) { events.push_back(event.Id + "|" + event.Type + "|" + event.Data); });
    return events;
}

TEST(EventStream, ReadsEventsWhereverTheChunksAreCut) {
    // CRLF, CR and LF endings, a comment, a field without a colon, an unknown field and an event without data.
    const std::string stream = "\xEF\xBB\xBF: open\r\n\r\nid: 7\r\nevent: message.new\r\ndata: {\"a\":1}\r\n\r\n"
                               "id:8\rdata: one\rdata:two\rretry: 5\rdata\r\r"
                               "event: ping\n\nid: 9\nevent:\nwhat: ever\ndata:  spaced\n\n";
    const std::vector<std::string> expected = {"7|message.new|{\"a\":1}", "8|message|one\ntwo\n", "9|message| spaced"};
    EXPECT_EQ(Read({stream}), expected);
    for (size_t cut = 1; cut < stream.size(); ++cut) {
        const std::string_view whole = stream;
        EXPECT_EQ(Read({whole.substr(0, cut), whole.substr(cut)}), expected) << "cut at " << cut;
    }
}

TEST(EventStream, AnUnfinishedEventWaitsForItsBlankLine) {
    EXPECT_TRUE(Read({"id: 1\ndata: half\n"}).empty());
    EXPECT_EQ(Read({"id: 1\ndata: half\n", "\n"}), std::vector<std::string>{"1|message|half"});
}

} // namespace
} // namespace velmora::engine
