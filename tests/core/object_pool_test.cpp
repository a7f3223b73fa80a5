/*
 * Drives the object pools with hooks that write each take and give-back into one string, so a
 * single comparison checks which number moved and in what order. The presets are then checked for
 * what they reset on return. The hooks point into the fixture, so a pool must not outlive its
 * test.
 */
#include "core/pools/object_pool.h"

#include "core/platform/application_support.h"
#include "core/pools/component_pool.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

struct ObjectPoolTest : EngineTest {
    ObjectPool<int> Numbers(bool concurrent, uint32_t maxSize, int capacity = -1) {
        return ObjectPool<int>(
            [next = 0]() mutable { return ++next; }, [this](int number) { Trace += "+" + std::to_string(number); },
            [this](int number) { Trace += "-" + std::to_string(number); }, concurrent, true, capacity, maxSize);
    }
    std::string Trace;
};

TEST_F(ObjectPoolTest, ReusesTheLastGivenBackAndKeepsNoMoreThanItsLimit) {
    for (const bool concurrent : {false, true}) {
        ObjectPool<int> pool = Numbers(concurrent, 3);
        // Numbers 1 to 4 are made and given back, but the limit of 3 keeps 4 out of the idle ones.
        pool.PreWarm(4);
        EXPECT_EQ(std::pair(pool.CountAll(), pool.CountInactive()), std::pair(4, 3));
        // Once 1 has been picked out, the three plain takes hand over 2, 3 and a new 5, which
        // leaves nothing idle.
        EXPECT_EQ(pool.TryGet([](int number) { return number == 1; }), 1);
        for (int taken = 0; taken < 3; ++taken)
            pool.Get();
        // With nothing idle, TryGet answers nullopt and makes no number, so the next one is 6.
        EXPECT_EQ(pool.TryGet([](int) { return true; }), std::nullopt);
        {
            int number = 0;
            const auto borrowed = pool.Get(number);
        }
        pool.Clear();
        EXPECT_EQ(pool.CountAll() + pool.CountInactive(), 0);
        EXPECT_EQ(std::exchange(Trace, ""), "-1-2-3-4+1+2+3+5+6-6");
    }
    EXPECT_THROW(Numbers(false, 0), std::invalid_argument);
    EXPECT_THROW(Numbers(true, 1, 8), std::invalid_argument);
    EXPECT_THROW(ObjectPool<int>(nullptr), std::invalid_argument);
}

TEST_F(ObjectPoolTest, PresetsResetWhatComesBack) {
    const auto scores = DictionaryPool<int, int>::Get();
    (*scores)[1] = 2;
    DictionaryPool<int, int>::Release(scores);
    EXPECT_TRUE(scores->empty());
    EXPECT_EQ((DictionaryPool<int, int>::Get()), scores);
    EXPECT_EQ(*DefaultPool<int>().Get(), 0);

    // The model object is spawned inactive, so a clone that reports itself enabled was switched on
    // by Get.
    ComponentPool<ApplicationSupport> clones(Spawn(R"({"active": false, "components": {"ApplicationSupport": {}}})"),
                                             2);
    const auto clone = clones.Get();
    EXPECT_TRUE(clone->IsActiveAndEnabled());
    clones.Release(clone);
    EXPECT_FALSE(clone->IsActiveAndEnabled());
    EXPECT_TRUE(clones.Get() == clone);
}

} // namespace
} // namespace velmora
