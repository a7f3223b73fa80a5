/*
 * Feeds text in the event stream format to a reader, in pieces of various sizes, and compares the
 * events that come out. Read passes the chunks to one reader in order, so whatever an unfinished
 * line or event needs must be kept between calls of Feed. A bound on the size of an event limits
 * what may pile up there.
 */
#include "engine/net/event_stream.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::engine {
namespace {

std::vector<std::string> Read(const std::vector<std::string_view>& chunks,
                              size_t maxEventBytes = EventStreamReader::DefaultMaxEventBytes) {
    EventStreamReader reader(maxEventBytes);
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
    // The opening comment and the ping have no data and yield nothing. In event 8 the bare "data"
    // adds an empty line, hence the line break at the end, and the type falls back to message
    // instead of staying message.new. Just one space after a colon is dropped, so " spaced" keeps
    // its second.
    const std::vector<std::string> expected = {"7|message.new|{\"a\":1}", "8|message|one\ntwo\n", "9|message| spaced"};
    EXPECT_EQ(Read({stream}), expected);
    // Among these cuts are those inside the byte order mark and between CR and LF, where the pair
    // must still count as one line ending.
    for (size_t cut = 1; cut < stream.size(); ++cut) {
        const std::string_view whole = stream;
        EXPECT_EQ(Read({whole.substr(0, cut), whole.substr(cut)}), expected) << "cut at " << cut;
    }
}

TEST(EventStream, AnUnfinishedEventWaitsForItsBlankLine) {
    EXPECT_TRUE(Read({"id: 1\ndata: half\n"}).empty());
    EXPECT_EQ(Read({"id: 1\ndata: half\n", "\n"}), std::vector<std::string>{"1|message|half"});
}

TEST(EventStream, AnEventBeyondTheBoundBreaksTheStream) {
    const auto repeated = [](std::string_view text, int times) {
        std::string all;
        for (int i = 0; i < times; ++i)
            all += text;
        return all;
    };
    // The bound holds for each event, not for the stream: many events just within it all arrive.
    EXPECT_EQ(Read({repeated("id: 1\ndata: 0123456789\n\n", 100)}, 16).size(), 100u);
    EXPECT_EQ(Read({"data: 01234\ndata: 5678\n\n"}, 16), std::vector<std::string>{"|message|01234\n5678"});

    const struct {
        const char* Case;
        std::string Stream;
    } cases[] = {
        {"a line that never ends", "data: " + std::string(1000, 'x')},
        {"a field that never ends", std::string(1000, 'x')},
        {"a comment that never ends", ": " + std::string(1000, 'x')},
        {"short data lines that add up", repeated("data: 0123456789\n", 3)},
    };
    for (const auto& [name, stream] : cases) {
        EXPECT_THROW(Read({stream}, 16), EventStreamOverflow) << name;
        // However the network cuts it.
        std::vector<std::string_view> bytes;
        // The bytes are taken from a string_view because substr of a std::string returns a
        // temporary, which would leave the stored views dangling.
        for (size_t i = 0; i < stream.size(); ++i)
            bytes.push_back(std::string_view(stream).substr(i, 1));
        EXPECT_THROW(Read(bytes, 16), EventStreamOverflow) << name;
    }
}

} // namespace
} // namespace velmora::engine
