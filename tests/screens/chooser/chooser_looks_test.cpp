#include "chooser_fixture.h"

#include "screens/chooser/choose_gallery_preferences_window.h"
#include "screens/chooser/choose_gallery_window.h"
#include "support/screen_cases.h"

namespace velmora {
namespace {

/// Leaves a picture of each of the chooser's screens among the screenshots, and checks that their controls stay apart
/// inside the safe area.
class ChooserLooksTest : public ChooserFixture, public testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override { Begin(GetParam().Screen); }

    void Stop(const std::string& name, std::initializer_list<const char*> controls) {
        SCOPED_TRACE(name);
        Settle();
        Screenshot("chooser_" + name + "_" + GetParam().Name);
        // The carousel's mask cuts off the tiles at its sides, and what is cut off takes no touch.
        const auto carousel = FindAll("Carousel");
        const auto isCut = [&](const SeenObject& object) {
            if (carousel.empty() || object.Path.find("/Carousel/") == std::string::npos)
                return false;
            const velmora_rect& a = object.Rect;
            const velmora_rect& c = carousel.front().Rect;
            return a.x < c.x || a.y < c.y || a.x + a.width > c.x + c.width || a.y + a.height > c.y + c.height;
        };
        std::vector<SeenObject> shown;
        for (const char* control : controls)
            for (const SeenObject& object : FindAll(control))
                if (IsShown(object.Path) && !isCut(object))
                    shown.push_back(object);
        ExpectControlsApartInTheSafeArea(shown, GetParam().Screen, 1);
    }
};

TEST_P(ChooserLooksTest, EachScreenFitsAndKeepsItsControlsApart) {
    auto& chooser = Resolve<IChooseGalleryWindowController>();
    const auto galleries = std::make_shared<GalleriesDataList>();
    chooser.OpenPopUpAsync(galleries, Resolve<IUILayoutActor>().MainLayer(), {}).Forget();
    // The first opening explains the chooser on a card that leaves its buttons free.
    Stop("introduction", {"ChooserBack", "ChooserShop", "ChooserSetAsMy", "ChooserCustomize", "Content/Card/Surface"});
    Tap("TooltipNext");
    Tap("TooltipNext");
    Tap("TooltipClose");
    WaitUntilHidden("TooltipClose");
    Stop("galleries", {"ChooserBack", "ChooserShop", "ChooserSetAsMy", "ChooserCustomize", "ChooserSettings"});
    ExpectBackInTheCorner(Find("ChooserBack"), GetParam().Screen);

    const Point middle = Find("Carousel").Center();
    for (int page = 0; page < 3; ++page) {
        Drag(middle, middle - Point{0.3f * GetParam().Screen.Width, 0});
        StepSeconds(0.6f);
    }
    Stop("shop", {"ChooserBack", "ChooserShop", "ChooserGoToShop"});

    auto& preferences = Resolve<IChooseGalleryPreferencesWindowController>();
    preferences.OpenPopUpAsync(galleries->Galleries.front(), Resolve<IUILayoutActor>().MainLayer(), {}).Forget();
    Stop("preferences",
         {"PreferencesBack", "PreferencesName", "PreferencesVisibility", "PreferencesReset", "PreferencesSave"});
    ExpectBackInTheCorner(Find("PreferencesBack"), GetParam().Screen);

    Tap("PreferencesVisibility");
    Stop("visibility", {"VisibilityConfirm"});
}

INSTANTIATE_TEST_SUITE_P(Screens, ChooserLooksTest, ScreenCases(), ScreenCaseName);

} // namespace
} // namespace velmora
