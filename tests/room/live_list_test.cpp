#include "room/live_list.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora::test {
namespace {

struct Thing : public virtual engine::Object {};

using Things = std::vector<engine::Ref<Thing>>;

// A list is swept only once some lifetime has ended, so each list has to notice an end that happened while it was not
// being read, and one that another list has already swept for itself.
TEST(LiveListTest, WhatDiesOrWasDeadWhenAddedDropsOutAtTheNextRead) {
    auto kept = std::make_unique<Thing>(), gone = std::make_unique<Thing>(), late = std::make_unique<Thing>();
    LiveList<Thing> first, second;
    for (LiveList<Thing>* list : {&first, &second}) {
        list->Add(kept.get());
        list->Add(gone.get());
        list->Add(kept.get());
        EXPECT_EQ(list->All(), (Things{kept.get(), gone.get()}));
    }

    gone.reset();
    EXPECT_EQ(first.All(), Things{kept.get()});
    EXPECT_EQ(second.All(), Things{kept.get()});

    // Nothing ends between these reads: the empty handle alone tells the list that it holds a dead one.
    first.Add(nullptr);
    first.Add(late.get());
    EXPECT_EQ(first.All(), (Things{kept.get(), late.get()}));
    EXPECT_FALSE(first.IsEmpty());

    late->EndLifetime();
    EXPECT_EQ(first.All(), Things{kept.get()});
    kept.reset();
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_TRUE(second.All().empty());
}

} // namespace
} // namespace velmora::test
