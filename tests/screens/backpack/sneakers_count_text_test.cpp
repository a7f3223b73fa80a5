/*
 * Checks that the sneaker count reads "0" right after connecting, and "40" after one more step
 * once page 1 of the data asset has been loaded.
 */
#include "backend/backpack_sneakers_data.h"
#include "backend/client_fixture.h"
#include "engine/canvas/text.h"

namespace velmora {
namespace {

using SneakersCountTextTest = test::ClientFixture;

TEST_F(SneakersCountTextTest, FollowsThePagesThatAreLoaded) {
    const engine::Text& text =
        *Spawn(R"({"use": "views/common/sneakers_count"})").GetComponentInChildren<engine::Text>();
    Connect();
    EXPECT_EQ(text.GetText(), "0");
    Await(engine::LoadAsset<BackpackSneakersData>("config/data/backpack_sneakers")->SetPage(1));
    Step();
    EXPECT_EQ(text.GetText(), "40");
}

} // namespace
} // namespace velmora
