/*
 * Tests two ways of passing data between parts that do not know each other: a bus that calls
 * subscribers by message type, and a bucket that keeps a value until it is taken.
 */
#include "core/messages/data_bucket.h"
#include "core/messages/message_bus.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Count = DataMessage<int>;

struct Counter final : virtual engine::Object {
    void OnCount(const Count& message) { Total += message.Data; }
    int Total = 0;
};

TEST(MessageBusTest, DeliversByThePostedTypeOncePerSubscription) {
    MessageBus bus;
    Counter counter;
    bus.Post(Count(1));
    bus.Subscribe<Count>(&counter, &Counter::OnCount);
    bus.Subscribe<Count>(&counter, &Counter::OnCount);
    // Throws when called, so the posts of Count below also prove that a subscriber to the base
    // type is not reached by them.
    bus.Subscribe<BaseMessage>(&counter, [] { throw std::range_error("broken"); });
    bus.Post(Count(10));
    bus.Unsubscribe<Count>(&counter, &Counter::OnCount);
    bus.Post(Count(100));
    EXPECT_THROW(bus.Post<BaseMessage>(Count(1000)), std::range_error);
    // The first post had no listener, 10 arrived twice, and 100 once after one of the two
    // subscriptions was removed: 20 + 100. The 1000 was posted as the base type and did not reach
    // the counter.
    EXPECT_EQ(counter.Total, 120);
}

TEST(DataBucketTest, HandsAValueOverOnceByTypeAndTag) {
    DataBucket bucket;
    bucket.Put(1);
    // Replaces the 1, since type and tag are the same; the 3 has its own tag and is kept apart.
    bucket.Put(2);
    bucket.Put(3, "other");
    EXPECT_EQ(bucket.TryTake<float>(), std::nullopt);
    EXPECT_EQ(bucket.TryTake<int>(), 2);
    EXPECT_EQ(bucket.TryTake<int>(), std::nullopt);
    EXPECT_EQ(bucket.TryTake<int>("other"), 3);

    const auto counter = std::make_shared<Counter>();
    bucket.Put(std::shared_ptr<Counter>(), "empty");
    // A stored null pointer does not count as a find.
    EXPECT_EQ(bucket.TryTakeAnyOf<Counter>(), nullptr);
    bucket.Put(counter, "full");
    // Found without giving the tag, and through a base type of the stored one.
    EXPECT_EQ(bucket.TryTakeAnyOf<engine::Object>(), counter);
    EXPECT_EQ(bucket.TryTakeAnyOf<Counter>(), counter);
}

} // namespace
} // namespace velmora
