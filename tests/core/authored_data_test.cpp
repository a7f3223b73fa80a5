/*
 * Checks authored data at three levels: a dictionary that is serialized as a list of pairs, the
 * runtime clone of an asset, and the settings the program ships with. The dictionary test runs one
 * object through reading, changing and writing, so each expectation depends on the steps before
 * it. The settings test looks for values that would make a screen unusable, such as a page size of
 * zero or a blank text.
 */
#include "core/assets/runtime_asset_clone.h"
#include "core/assets/serializable_dictionary.h"
#include "core/settings/settings_service.h"
#include "support/core_test.h"

namespace velmora {
namespace {

using Dictionary = SerializableDictionary<std::string, int>;

struct Query : RuntimeAssetClone<Query> {
    Dictionary Parameters;

    void Describe(engine::Fields& f) { f("Parameters", Parameters); }
};

TEST(SerializableDictionaryTest, TheListFollowsEveryChangeAroundSkippedPairs) {
    // The second pair has no key and the fourth repeats "z". Both stay in the list but out of the
    // lookup, which leaves the values 1, 2 and 4.
    auto dictionary = engine::ReadJson<Dictionary>(
        R"([{"Key":"z","Value":1},{"Value":9},{"Key":"b","Value":2},{"Key":"z","Value":3},{"Key":"a","Value":4}])");
    EXPECT_TRUE(dictionary.HasKeyCollision());
    EXPECT_EQ(dictionary.Values(), (std::vector{1, 2, 4}));
    EXPECT_THROW(dictionary.Add("b", 5), std::invalid_argument);
    // Removing a pair compares the value too. "z" maps to 1, so the skipped pair with 3 does not
    // match.
    EXPECT_FALSE(dictionary.Remove(Dictionary::Pair{"z", 3}));

    EXPECT_TRUE(dictionary.Remove("z"));
    // The skipped "z" with 3 does not move up when the first is removed, though it is still
    // written out below.
    EXPECT_THROW(dictionary["z"], std::out_of_range);
    dictionary.Set("a", 6);
    dictionary.Set("c", 7);
    EXPECT_EQ(dictionary.Keys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(engine::WriteJson(dictionary), R"([{"Key":null,"Value":9},{"Key":"b","Value":2},{"Key":"z","Value":3},)"
                                             R"({"Key":"a","Value":6},{"Key":"c","Value":7}])");

    std::vector<Dictionary::Pair> copy(4);
    // Three pairs from index 2 would need five places and there are four; from index 1 they fit
    // exactly.
    EXPECT_THROW(dictionary.CopyTo(copy, 2), std::invalid_argument);
    dictionary.CopyTo(copy, 1);
    EXPECT_EQ(copy.back(), (Dictionary::Pair{"c", 7}));
}

TEST(RuntimeAssetCloneTest, ChangesStayInTheOneClone) {
    Query query;
    query.Parameters.Set("page", 0);
    // Both RuntimeClone calls reach the same clone, so it holds "page" and "size" while the asset
    // keeps "page" alone.
    query.RuntimeClone().Parameters.Set("size", 20);
    EXPECT_EQ(query.RuntimeClone().Parameters.Count(), 2u);
    EXPECT_EQ(query.Parameters.Count(), 1u);
}

using SettingsTest = CoreTest;

// Counts empty texts at any depth of nested objects, adding up the counts of the members.
int BlankTexts(const engine::Json& json) {
    int blanks = json.IsText() && json.AsText().empty();
    if (json.IsObject())
        for (const auto& member : json.Members())
            blanks += BlankTexts(member.Value);
    return blanks;
}

TEST_F(SettingsTest, TheAuthoredSettingsLeaveNothingUnusable) {
    const auto& settings = Resolve<ISettingsService>();
    const GallerySettings& gallery = settings.Gallery();
    EXPECT_GT(settings.CommonAnimation().FadedSpiner.SpinerLoopDuration, 0);
    EXPECT_GT(settings.Repository().PageSize, 0);
    EXPECT_GE(gallery.GalleryShopPreviewItemsInfo.ColumnCount, 1);
    EXPECT_TRUE(gallery.Backpack.PlaceHolderSprite);
    for (const engine::Json& texts :
         {engine::ToJson(gallery.Tooltips), engine::ToJson(gallery.RotatePhone),
          engine::ToJson(gallery.SnapshotSetInformationPopupData), engine::ToJson(gallery.ServerErrorWindowData),
          engine::ToJson(*settings.Common())})
        EXPECT_EQ(BlankTexts(texts), 0) << texts.Write();

    ChooseGalleryTooltipsConfig& introduction = *settings.ChooseGallery().Tooltips.Introduction;
    // The lookup is filled by Init, so the same call throws before it and succeeds after it.
    EXPECT_THROW(introduction.GetData(ChooseGalleryTooltipType::FirstTooltip), std::out_of_range);
    introduction.Init();
    EXPECT_FALSE(introduction.GetData(ChooseGalleryTooltipType::FirstTooltip).Pages.empty());
}

} // namespace
} // namespace velmora
