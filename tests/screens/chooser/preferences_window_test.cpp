/*
 * Drives the preferences window and its visibility picker by taps, keys and drags on a gallery
 * made by hand. The window gets the Gallery member itself, so tests read saved values straight
 * from it and the events from Heard. Edit, EraseTo and Pick wrap the gestures and expect the
 * window to be open. An edit stays active until a tap elsewhere or Enter ends it, which is why a
 * tap on Save can follow directly.
 */
#include "chooser_fixture.h"

#include "engine/canvas/image.h"
#include "engine/text/utf8.h"
#include "screens/chooser/choose_gallery_preferences_window.h"
#include "screens/chooser/choose_gallery_visibility_popup_view.h"

#include <gmock/gmock.h>

#include <cmath>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PreferencesWindowTest : public ChooserFixture {
protected:
    void SetUp() override {
        ChooserFixture::SetUp();
        Window().SavePreferencesEvent.Add(this, [this](GalleryDataPtr saved) {
            // The event must carry the very object that was opened, not a copy.
            EXPECT_EQ(saved, Gallery);
            Heard.push_back("save " + saved->Name + " " + engine::EnumName(saved->VisibilityType));
        });
        Window().BackButtonClickedEvent.Add(this, [this] { Heard.push_back("back"); });
        // The visibility is not set, and the tests count on its default, OnlyMe.
        Gallery->Id = "loft";
        Gallery->Name = "Mika's loft";
        Gallery->Snapshot = Await(Storage->GetGallerySnapshot("loft"));
        Gallery->SnapshotAvatarPivot = 0.5f;
    }

    static IChooseGalleryPreferencesWindowController& Window() {
        return Resolve<IChooseGalleryPreferencesWindowController>();
    }
    static IChooseGalleryVisibilityPopupController& Picker() {
        return Resolve<IChooseGalleryVisibilityPopupController>();
    }

    void Open() {
        Window().OpenPopUpAsync(Gallery, Resolve<IUILayoutActor>().MainLayer(), {}).Forget();
        Settle();
    }
    /// A tap elsewhere ends the edit.
    void Edit() {
        Tap("PreferencesName");
        // With the caret at the end, typed text is appended and backspace takes the last
        // character.
        PressKey(VELMORA_KEY_END);
    }
    void EraseTo(size_t length) {
        Edit();
        // The label is read again after each key, and its length counts UTF-16 units. From "Mika's
        // loft", 11 long, down to 2 takes nine presses.
        while (engine::Utf16Length(*Find("PreferencesName/Viewport/Label").Text) > length)
            PressKey(VELMORA_KEY_BACKSPACE);
    }
    /// Turns the drum by that many faces, downwards for a positive number, and confirms.
    void Pick(int faces) {
        Tap("PreferencesVisibility");
        Settle();
        // With 0 faces the picker is confirmed just as it opened.
        if (faces != 0) {
            const Point drum = Find("Drum").Center();
            // One face is 104 units of a height of 1080, about 69.3 pixels on a screen 720 high,
            // so +2 moves the pointer by about -138.7.
            Drag(drum, drum + Point{0, -faces * 104.0f * 720 / 1080});
            Settle();
        }
        Tap("VisibilityConfirm");
        Settle();
    }

    GalleryDataPtr Gallery = std::make_shared<GalleryData>();
    std::vector<std::string> Heard;
};

TEST_F(PreferencesWindowTest, ANameCountsFromThreeCharactersAndSavingWritesIntoTheGallery) {
    Open();
    EXPECT_EQ(Find("PreferencesName/Viewport/Label").Text, "Mika's loft");
    // Nothing has changed yet, so this tap reports nothing.
    Tap("PreferencesSave");
    EraseTo(2);
    // "Mi" is too short and is not saved, while the "x" typed next makes three characters, which
    // is enough.
    Tap("PreferencesSave");
    Edit();
    Type("x");
    Tap("PreferencesSave");
    EXPECT_EQ(Gallery->Name, "Mix");
    // The name just saved is the new starting point, so a second tap has nothing to save.
    Tap("PreferencesSave");
    // Back to the saved name: nothing to save.
    Edit();
    PressKey(VELMORA_KEY_BACKSPACE);
    Type("x");
    Tap("PreferencesSave");
    Edit();
    Type("er");
    PressKey(VELMORA_KEY_ENTER);
    Tap("PreferencesSave");
    // Of the six taps on Save only two found a valid change.
    EXPECT_THAT(Heard, ElementsAre("save Mix OnlyMe", "save Mixer OnlyMe"));
}

TEST_F(PreferencesWindowTest, APickStaysAChangeUntilTheGallerysOwnVisibilityIsPickedBack) {
    Open();
    EXPECT_TRUE(IsShown("OnlyMeIcon"));
    // The faces run OnlyMe, FriendsOnly, Anyone, so +2 goes from the first to the last.
    Pick(+2);
    EXPECT_TRUE(ShowsText("Anyone"));
    EXPECT_TRUE(IsShown("AnyoneIcon"));
    EXPECT_FALSE(IsShown("OnlyMeIcon"));
    Pick(-2);
    // Back on the gallery's own value there is no change left, and Heard gets no entry from this
    // tap.
    Tap("PreferencesSave");
    EXPECT_TRUE(IsShown("OnlyMeIcon"));
    Pick(+3);
    EXPECT_TRUE(IsShown("AnyoneIcon")) << "The drum ends at its last face";
    // Confirming the same pick again leaves it a change.
    Pick(0);
    EXPECT_TRUE(ShowsText("Anyone"));
    // Too short a name is not saved, though the button is on for the visibility.
    EraseTo(2);
    PressKey(VELMORA_KEY_ENTER);
    Tap("PreferencesSave");
    // Name and visibility are saved apart: the two-letter name is dropped, and the new visibility
    // is still written.
    EXPECT_EQ(Gallery->Name, "Mika's loft");
    EXPECT_EQ(Gallery->VisibilityType, GalleryVisibilityType::Anyone);

    Pick(-1);
    EXPECT_TRUE(IsShown("FriendsIcon"));
    // Anyone is by now the gallery's own value, so going to Friends and back is no change and a
    // single save remains in Heard.
    Pick(+1);
    Tap("PreferencesSave");
    EXPECT_THAT(Heard, ElementsAre("save Mika's loft Anyone"));
}

TEST_F(PreferencesWindowTest, TheDrumStartsOnTheGivenValueAndTiltsTheOthersAway) {
    const auto shown = std::make_shared<GalleryData>();
    shown->VisibilityType = GalleryVisibilityType::FriendsOnly;
    // The task is kept because its result is the pick.
    auto result = Picker().OpenPopUpAsync(shown, Resolve<IUILayoutActor>().ForegroundLayer(), {});
    Settle();

    const auto popup = engine::SceneObject::Find("ChooseGalleryVisibilityPopup");
    ASSERT_TRUE(popup);
    const auto& faces = popup->GetComponent<ChooseGalleryVisibilityPopupView>()->Variants;
    ASSERT_EQ(faces.size(), 3u);
    // Faces are 30 degrees apart and the chosen one, index 1, faces the front: (1 - i) * 30 gives
    // 30, 0, -30.
    const float expected[] = {30, 0, -30};
    for (size_t i = 0; i < faces.size(); ++i) {
        engine::Transform& face = faces[i]->Transform().Child(0);
        // Euler angles may come back as 330 instead of -30, and the remainder brings them into the
        // range from -180 to 180.
        const float tilt = std::remainder(face.EulerAngles().x, 360.0f);
        EXPECT_NEAR(tilt, expected[i], 0.5f) << i;
        const float highlight = face.Child(0).Owner().GetComponent<engine::Image>()->Alpha();
        EXPECT_FLOAT_EQ(highlight, i == 1 ? 1 : 0) << i;
    }
    Tap("VisibilityConfirm");
    const std::optional<GalleryDataPtr> picked = Await(std::move(result));
    ASSERT_TRUE(picked && *picked);
    EXPECT_EQ((*picked)->VisibilityType, GalleryVisibilityType::FriendsOnly);
    // The pick comes in an object of its own, so the gallery that was passed in is not the one
    // handed back.
    EXPECT_NE(*picked, shown);
    EXPECT_EQ((*picked)->Price, 200000);
}

TEST_F(PreferencesWindowTest, EmptyingAsksFirstAndThenLeaves) {
    Open();
    Tap("PreferencesReset");
    Settle();
    EXPECT_TRUE(ShowsText("Empty this gallery?"));
    EXPECT_TRUE(IsShown("Preview"));
    // Cancelling must leave no trace in Heard.
    Tap("BadgeCancel");
    Settle();
    EXPECT_THAT(Heard, IsEmpty());

    Tap("PreferencesReset");
    Settle();
    Tap("BadgeConfirm");
    Settle();
    // Confirming raises the same event as the back button. Nothing here closes the window in
    // response, so it stays open for the taps that follow.
    EXPECT_THAT(Heard, ElementsAre("back"));
    Tap("PreferencesReset");
    Settle();
    EXPECT_FALSE(IsShown("BadgeConfirm")) << "A gallery that was emptied cannot be emptied again";
    Tap("PreferencesBack");
    EXPECT_THAT(Heard, ElementsAre("back", "back"));

    // Opens the window afresh on a gallery already marked as empty, to show that the mark alone
    // also keeps the question away.
    Await(Window().ClosePopUpAsync({}));
    Gallery->IsEmpty = true;
    Open();
    Tap("PreferencesReset");
    Settle();
    EXPECT_FALSE(IsShown("BadgeConfirm"));
}

} // namespace
} // namespace velmora
