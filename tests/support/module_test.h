#pragma once

#include "engine/base/object.h"
#include "host/headless_phone.h"
#include "host/messages.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <variant>

namespace velmora {

namespace test {
class TestBackend;
}

/// The whole module on a phone that nobody sees, driven through the C interface as the app and a player would.
///
///     TEST_F(PreviewTest, BackLeavesTheGallery) {
///         test::TestBackend backend(test::DemoFolder());
///         OpenGallery(backend, "mika", {.UserId = "noor"});
///         Tap("PreviewBack");
///         WaitForEvent("ExitGallery");
///     }
///
/// The module starts at the first call that needs it. It runs in this process, so from then on a test may also use the
/// engine directly; tests/assets is mounted. Positions are pixels from the top-left corner. A name may be the end of a
/// path ("ExitDialog/Title"). Whatever waits in vain throws, saying what is on the screen and what was logged last. A
/// logged error that the test does not claim from `Log` fails it.
class ModuleTest : public testing::Test, public virtual engine::Object {
protected:
    using Point = sandbox::Point;
    using SeenObject = sandbox::SeenObject;
    using VisitMode = sandbox::VisitMode;
    using Rgba = std::array<int, 4>;

    /// Where a finger goes: a point, or the middle of an object. A named one is awaited until it rests on the screen.
    struct Place {
        Place(float x, float y) : Where(Point{x, y}) {}
        Place(Point point) : Where(point) {}
        Place(const SeenObject& object) : Where(object.Center()) {}
        Place(const char* name) : Where(name) {}
        Place(std::string name) : Where(std::move(name)) {}

        std::variant<Point, std::string> Where;
    };

    static constexpr sandbox::Screen kLandscape{1280, 720};
    static constexpr sandbox::Screen kNotched{2400, 1080, {120, 0, 2160, 1040}};
    static constexpr sandbox::Screen kPortrait{720, 1280};

    // The module's life.
    /// Destroys the running module, if any, and creates one on the same data folder.
    void Start(const sandbox::Screen& screen = kLandscape);
    /// Starts with a scene of tests/assets/scenes in place of the module's own objects.
    void StartWithScene(const std::string& name, const sandbox::Screen& screen = kLandscape);
    void Stop();
    /// Stops the module before the members of derived fixtures are destroyed.
    void TearDown() override { Stop(); }
    sandbox::HeadlessPhone& Phone();
    void Resize(const sandbox::Screen& screen);
    void SetPaused(bool paused) { Phone().Gallery().SetPaused(paused); }
    void LoseSurface() { Phone().LoseSurface(); }
    velmora_stats Stats() { return Phone().Gallery().Stats(); }

    // Time. Frames last 1/60 s and are not drawn until a picture is asked for. While the module awaits an answer or a
    // worker's job, waiting frames keep to real time; otherwise they go as fast as they can.
    void Step(int frames = 1) { Phone().Step(frames); }
    void StepSeconds(float seconds);
    void StepUntil(const std::function<bool()>& condition, const std::string& what = "the condition");
    /// Until nothing has moved, come or gone, no transfer has begun or ended and no worker's job was owed for a third
    /// of a second; at most three seconds, since a spinner never rests. To wait for an answer of the backend, wait for
    /// what it brings.
    void Settle();

    // Messages.
    void Post(const std::string& text) { Phone().Gallery().Post(text); }
    /// All that was sent to the host, across restarts.
    const std::vector<std::string>& Messages();
    /// The names of those events, without analytics and vibrations.
    std::vector<std::string> Events();
    /// Answers the earliest message of this event that no call has answered yet.
    std::string WaitForEvent(const std::string& event);
    /// Sends the user's token once the module is ready for it. A module that this starts uses the backend's chat.
    void SignIn(const test::TestBackend& backend, const std::string& user);
    /// Signs in and asks for a gallery; an empty `UserId` stands for the user, an empty `ChatKey` for the backend's.
    void RequestGallery(const test::TestBackend& backend, const std::string& user,
                        sandbox::GalleryRequest request = {});
    /// The same, then waits for "GalleryReady" and settles.
    void OpenGallery(const test::TestBackend& backend, const std::string& user, sandbox::GalleryRequest request = {});
    /// Opens the player's own gallery to edit, and clicks the first visit's help away. `request` may name it by its id.
    void EditOwnGallery(const test::TestBackend& backend, const std::string& player,
                        sandbox::GalleryRequest request = {});
    /// From the editor: opens the backpack and waits for its first page, and closes it again.
    void OpenBackpack();
    void CloseBackpack();

    // What is there: the active objects that are drawn or take touches.
    std::vector<SeenObject> Objects() { return Phone().Gallery().Inspect(); }
    std::vector<SeenObject> FindAll(const std::string& name) { return Phone().FindAll(name); }
    /// Whether the middle of such an object is on the screen.
    bool IsShown(const std::string& name) { return IsShown(name, Objects()); }
    /// The same among objects looked at once, for a condition that asks about several in a frame.
    bool IsShown(const std::string& name, const std::vector<SeenObject>& objects);
    /// Whether a text on the screen contains `text`.
    bool ShowsText(const std::string& text);
    // These wait for the object, on the screen or not.
    SeenObject Find(const std::string& name);
    SeenObject FindItem(const std::string& id);
    SeenObject FindText(const std::string& text);
    void WaitUntilShown(const std::string& name);
    void WaitUntilHidden(const std::string& name);

    // One finger.
    void Tap(const Place& place);
    void Press(const Place& place);
    /// Presses for long enough to pick something up, and stays down.
    void Hold(const Place& place, float seconds = 0.4f);
    void MoveTo(const Place& place, float seconds = 0.25f);
    void Release();
    void CancelTouch();
    /// Comes to rest before lifting, so that nothing glides. The first 16 pixels of a drag in the room only start it.
    void Drag(const Place& from, const Place& to);
    /// Lifts at full speed.
    void Fling(const Place& from, const Place& to, float seconds = 0.1f);
    /// Two fingers, 240 pixels apart, spread by `scale` and turn counter-clockwise by `degrees`, then lift. As with a
    /// drag, the first 24 pixels only start the gesture. `midway` is called while they are still down.
    void Pinch(const Place& center, float scale, float degrees = 0, const std::function<void()>& midway = {});

    void Type(const std::string& text);
    void PressKey(velmora_key key);
    bool IsKeyboardShown() { return Phone().Gallery().WantsKeyboard(); }

    // The current picture.
    std::vector<uint8_t> Pixels() { return Phone().Pixels(); }
    Rgba PixelAt(const Place& place);
    /// Writes `name`.png into the folder screenshots/ of the build.
    void Screenshot(const std::string& name);
    /// What is on the screen, what was sent to the host and logged last: for a failure's message.
    std::string DescribeSituation();

    CapturedLog Log;
    TemporaryFolder DataFolder;
    /// Given to the module when it starts.
    std::string ChatUrl;

private:
    Point Locate(const Place& place);
    bool IsOnScreen(const SeenObject& object);
    SeenObject FindFirst(const std::function<bool(const SeenObject&)>& matches, const std::string& what);

    std::vector<std::string> _messages;
    std::vector<bool> _isAnswered;
    size_t _firstMessageOfRun = 0;
    Point _finger;
    std::optional<sandbox::HeadlessPhone> _phone;
};

} // namespace velmora
