/*
 * Checks that addresses are put together with their values escaped.
 */
#include "engine/net/url.h"

#include <gtest/gtest.h>

namespace velmora::engine {
namespace {

TEST(Url, QueryKeepsItsOrderAndEncodesValues) {
    EXPECT_EQ(WithQuery("items", {}), "items");
    // In a query a space becomes a plus sign; in a path segment it becomes %20.
    EXPECT_EQ(WithQuery("items", {{"sort", "name asc"}, {"a", "-_.!*()~',&é"}}),
              "items?sort=name+asc&a=-_.!*()%7E%27%2C%26%C3%A9");
    EXPECT_EQ(WithQuery("channel?x=1", {{"y", "2"}}), "channel?x=1&y=2");
}

TEST(Url, ASegmentCannotLeaveItsPlace) {
    EXPECT_EQ(JoinUrl("http://host/", "/" + EncodePathSegment("../a b?#")), "http://host/..%2Fa%20b%3F%23");
    // Escaping cannot disarm these, because they contain nothing to escape.
    for (const char* segment : {"", ".", ".."})
        EXPECT_THROW(EncodePathSegment(segment), std::invalid_argument);
}

} // namespace
} // namespace velmora::engine
