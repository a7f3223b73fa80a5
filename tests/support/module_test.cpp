/*
 * Plays a whole session with the module in the test's own process: it starts a headless phone,
 * posts messages, moves fingers and looks at what is on the screen. Phone() starts the phone on
 * first use, so a test may begin with almost any helper. Waits come down to StepUntil, which
 * throws with a description of the situation when time runs out. Messages are drained from the
 * phone into a list that outlives it, and Press, MoveTo and Release share the finger's last
 * position.
 */
#include "support/module_test.h"

#include "engine/async/worker.h"
#include "engine/net/http.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/serial/assets.h"
#include "support/screenshot_path.h"
#include "support/test_backend.h"

#include <set>

extern "C" const uint32_t velmora_test_asset_pack[];

namespace velmora {
namespace {

constexpr int kFrameRate = sandbox::HeadlessPhone::kFrameRate;
constexpr std::chrono::seconds kPatience{60};

int Frames(float seconds) {
    return static_cast<int>(std::lround(seconds * kFrameRate));
}

bool IsSame(const sandbox::SeenObject& a, const sandbox::SeenObject& b) {
    // Movement below a hundredth of a unit counts as rest, so rounding in the layout does not keep
    // Settle or Locate waiting.
    const auto near = [](float x, float y) { return std::abs(x - y) < 0.01f; };
    return a.Path == b.Path && a.Text == b.Text && near(a.Rect.x, b.Rect.x) && near(a.Rect.y, b.Rect.y) &&
           near(a.Rect.width, b.Rect.width) && near(a.Rect.height, b.Rect.height);
}

bool HasText(const sandbox::SeenObject& object, const std::string& text) {
    return object.Text && object.Text->find(text) != std::string::npos;
}

} // namespace

void ModuleTest::Start(const sandbox::Screen& screen) {
    // Counted before the new phone exists, so SignIn can tell this run's messages from those of an
    // earlier one.
    _firstMessageOfRun = Messages().size();
    const auto log = [this](velmora_log_level level, const std::string& line) {
        Log.Add(level == VELMORA_LOG_ERROR, line);
    };
    _phone.emplace(sandbox::ModuleOptions{.DataFolder = DataFolder.Path(), .ChatUrl = ChatUrl, .Log = log}, screen);
    _phone->WatchWorkers(engine::PendingWorkerJobs);
    _phone->WatchAnswers(engine::AwaitedAnswerCount);
    engine::MountAssetPack(velmora_test_asset_pack);
}

void ModuleTest::StartWithScene(const std::string& name, const sandbox::Screen& screen) {
    Start(screen);
    // The start-up scene and whatever root objects remain are removed first, so that the named
    // scene is there alone.
    engine::UnloadScene("Bootstrap");
    for (engine::SceneObject* root : engine::RootObjects())
        root->DestroyImmediate();
    engine::LoadScene(name);
    Step();
}

void ModuleTest::Stop() {
    // Takes the last messages over while the phone still exists; they stay readable after it is
    // gone.
    Messages();
    _phone.reset();
}

sandbox::HeadlessPhone& ModuleTest::Phone() {
    if (!_phone)
        Start();
    return *_phone;
}

void ModuleTest::Resize(const sandbox::Screen& screen) {
    Phone().Resize(screen);
    Step();
}

void ModuleTest::StepSeconds(float seconds) {
    Step(Frames(seconds));
}

void ModuleTest::StepUntil(const std::function<bool()>& condition, const std::string& what) {
    if (!Phone().StepUntil(condition, kPatience))
        throw std::runtime_error("Waited in vain for " + what + ".\n" + DescribeSituation());
}

void ModuleTest::Settle() {
    // The screen has to stay unchanged for a third of a second. After three seconds the wait ends
    // anyway and without a failure, so an endless animation does not fail the test.
    constexpr int kQuietFrames = kFrameRate / 3, kLongestFrames = 3 * kFrameRate, kLookEvery = 5;
    // The chat's stream never ends, so it is a change in the number of transfers that counts as activity. A picture
    // still decoding on a worker changes nothing on the screen until it comes back.
    std::vector<SeenObject> before;
    uint32_t transfers = 0;
    int frames = 0, quiet = 0;
    StepUntil([&] {
        // Objects are compared on every fifth check, and each still look adds 5 to the quiet
        // count. At a rate of 60, for example, 20 quiet frames take 4 still looks in a row, and
        // one change starts the count again.
        if (frames++ % kLookEvery == 0) {
            auto now = Objects();
            const uint32_t transfersNow = Stats().transfers;
            const bool still = transfersNow == transfers && engine::PendingWorkerJobs() == 0 &&
                               std::ranges::equal(now, before, IsSame);
            quiet = still ? quiet + kLookEvery : 0;
            transfers = transfersNow;
            before = std::move(now);
        }
        return quiet >= kQuietFrames || frames > kLongestFrames;
    });
}

const std::vector<std::string>& ModuleTest::Messages() {
    // Messages are appended and not removed, so an index into the list keeps its meaning, which
    // WaitForEvent relies on.
    if (_phone)
        std::ranges::move(_phone->Gallery().TakeMessages(), std::back_inserter(_messages));
    return _messages;
}

std::vector<std::string> ModuleTest::Events() {
    std::vector<std::string> events;
    for (const std::string& message : Messages())
        if (std::string event = sandbox::EventName(message); event != "SendMxpEvent" && event != "PlayVibration")
            events.push_back(std::move(event));
    return events;
}

// Each message answers one wait, and one that came before the call counts too. With A, B, A
// received, waiting for B takes the second, a wait for A then takes the first, and another A takes
// the third.
std::string ModuleTest::WaitForEvent(const std::string& event) {
    size_t index = 0;
    const auto hasCome = [&] {
        // Marks run parallel to the messages; new entries start as unanswered.
        _isAnswered.resize(Messages().size());
        while (index < _messages.size() && (_isAnswered[index] || sandbox::EventName(_messages[index]) != event))
            ++index;
        return index < _messages.size();
    };
    StepUntil(hasCome, "the event " + event);
    _isAnswered[index] = true;
    return _messages[index];
}

void ModuleTest::SignIn(const test::TestBackend& backend, const std::string& user) {
    // Set before Phone(), which may start the phone and passes the address on at that moment.
    ChatUrl = backend.ChatUrl();
    Phone();
    // The token waits until the module has spoken in this run; messages of an earlier run do not
    // count.
    StepUntil([&] { return Messages().size() > _firstMessageOfRun; }, "the module's first message");
    Post(sandbox::TokenMessage(backend.Token(user), user, backend.Url()));
}

void ModuleTest::RequestGallery(const test::TestBackend& backend, const std::string& user,
                                sandbox::GalleryRequest request) {
    SignIn(backend, user);
    // Without a user id the request is for the gallery of the user who signs in; ids and keys that
    // a test gives are kept.
    if (request.UserId.empty())
        request.UserId = user;
    if (request.ChatKey.empty())
        request.ChatKey = backend.ChatKey();
    Post(sandbox::GalleryRequestMessage(request));
}

void ModuleTest::OpenGallery(const test::TestBackend& backend, const std::string& user,
                             sandbox::GalleryRequest request) {
    RequestGallery(backend, user, std::move(request));
    WaitForEvent("GalleryReady");
    Settle();
}

void ModuleTest::EditOwnGallery(const test::TestBackend& backend, const std::string& player,
                                sandbox::GalleryRequest request) {
    request.Mode = VisitMode::Edit;
    OpenGallery(backend, player, std::move(request));
    // This looks once and does not wait, which is enough because OpenGallery has let the screen
    // settle. The taps wait for their controls themselves.
    if (IsShown("IntroductionClose")) {
        Tap("IntroductionClose");
        Tap("GuidesClose");
        WaitUntilHidden("GuidesClose");
    }
    WaitUntilShown("EditorBack");
    Settle();
}

void ModuleTest::OpenBackpack() {
    Tap("EditorInventory");
    WaitUntilShown("BackpackCell");
    Settle();
}

void ModuleTest::CloseBackpack() {
    Tap("BackpackClose");
    WaitUntilShown("EditorBack");
}

bool ModuleTest::IsOnScreen(const SeenObject& object) {
    const sandbox::Screen& screen = Phone().CurrentScreen();
    const Point middle = object.Center();
    // The middle decides, and the far edges are outside: on a screen 1280 wide, a middle at 1280
    // is off it.
    return object.Rect.width > 0 && object.Rect.height > 0 && middle.X >= 0 && middle.X < screen.Width &&
           middle.Y >= 0 && middle.Y < screen.Height;
}

bool ModuleTest::IsShown(const std::string& name, const std::vector<SeenObject>& objects) {
    return std::ranges::any_of(objects,
                               [&](const SeenObject& object) { return object.IsNamed(name) && IsOnScreen(object); });
}

bool ModuleTest::ShowsText(const std::string& text) {
    return std::ranges::any_of(Objects(),
                               [&](const SeenObject& object) { return HasText(object, text) && IsOnScreen(object); });
}

auto ModuleTest::FindFirst(const std::function<bool(const SeenObject&)>& matches, const std::string& what)
    -> SeenObject {
    std::vector<SeenObject> objects;
    // The predicate keeps the list it has just searched, so the search below runs on the same
    // objects and finds a match. Being on the screen is not required here, unlike in Locate.
    StepUntil([&] { return std::ranges::any_of(objects = Objects(), matches); }, what);
    return *std::ranges::find_if(objects, matches);
}

auto ModuleTest::Find(const std::string& name) -> SeenObject {
    return FindFirst([&](const SeenObject& object) { return object.IsNamed(name); }, name);
}

auto ModuleTest::FindItem(const std::string& id) -> SeenObject {
    return FindFirst([&](const SeenObject& object) { return object.Item == id; }, "the item " + id);
}

auto ModuleTest::FindText(const std::string& text) -> SeenObject {
    return FindFirst([&](const SeenObject& object) { return HasText(object, text); }, "the text \"" + text + '"');
}

void ModuleTest::WaitUntilShown(const std::string& name) {
    Locate(name);
}

void ModuleTest::WaitUntilHidden(const std::string& name) {
    StepUntil([&] { return !IsShown(name); }, name + " to go");
}

auto ModuleTest::Locate(const Place& place) -> Point {
    if (const auto* point = std::get_if<Point>(&place.Where))
        return *point;
    const auto& name = std::get<std::string>(place.Where);
    // A control that pulses never rests, and is taken as it is after a second.
    SeenObject previous;
    int framesShown = 0;
    // Compares the first match on the screen with how it was at the previous look, storing the new
    // state in the same step. A moving control is therefore not touched where it was a frame ago.
    const auto rests = [&] {
        for (SeenObject& object : FindAll(name))
            if (IsOnScreen(object))
                return IsSame(std::exchange(previous, object), object) || ++framesShown > kFrameRate;
        return false;
    };
    StepUntil(rests, name + " on the screen");
    return previous.Center();
}

void ModuleTest::Tap(const Place& place) {
    Phone().Tap(Locate(place));
}

void ModuleTest::Press(const Place& place) {
    // Remembered because MoveTo starts from this point, and Release and CancelTouch act on it.
    _finger = Locate(place);
    Phone().Gallery().Touch(0, VELMORA_TOUCH_DOWN, _finger);
    Step();
}

void ModuleTest::Hold(const Place& place, float seconds) {
    Press(place);
    StepSeconds(seconds);
}

void ModuleTest::MoveTo(const Place& place, float seconds) {
    const Point to = Locate(place);
    // The exchange hands the old position to the slide and stores the new one. At least one frame
    // is used, so a duration of 0 still moves the finger.
    Phone().Slide(std::exchange(_finger, to), to, std::max(Frames(seconds), 1));
}

void ModuleTest::Release() {
    Phone().Gallery().Touch(0, VELMORA_TOUCH_UP, _finger);
    Step();
}

void ModuleTest::CancelTouch() {
    Phone().Gallery().Touch(0, VELMORA_TOUCH_CANCEL, _finger);
    Step();
}

void ModuleTest::Drag(const Place& from, const Place& to) {
    Press(from);
    MoveTo(to);
    // The finger rests before it lifts, so the drag ends without speed; Fling leaves this pause
    // out.
    StepSeconds(0.25f);
    Release();
}

void ModuleTest::Fling(const Place& from, const Place& to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void ModuleTest::Pinch(const Place& center, float scale, float degrees, const std::function<void()>& midway) {
    constexpr int kFrames = 20;
    const Point middle = Locate(center);
    const auto touch = [&](velmora_touch_phase phase, float share) {
        const float angle = glm::radians(degrees * share);
        // The fingers lie opposite each other, 120 units from the middle at first and 120 times
        // `scale` at the end. With a scale of 2 and 90 degrees, halfway the arm is 180 long at 45
        // degrees, and it ends at (0, -240).
        const Point arm = Point{std::cos(angle), -std::sin(angle)} * (120 * std::lerp(1.0f, scale, share));
        Phone().Gallery().Touch(0, phase, middle - arm);
        Phone().Gallery().Touch(1, phase, middle + arm);
        Step();
    };
    touch(VELMORA_TOUCH_DOWN, 0);
    for (int frame = 1; frame <= kFrames; ++frame)
        touch(VELMORA_TOUCH_MOVE, static_cast<float>(frame) / kFrames);
    // Runs with both fingers still down at their final places, so a test can look at the gesture
    // before it ends.
    if (midway)
        midway();
    touch(VELMORA_TOUCH_UP, 1);
}

void ModuleTest::Type(const std::string& text) {
    Phone().Gallery().Type(text);
    Step();
}

void ModuleTest::PressKey(velmora_key key) {
    Phone().Gallery().Press(key);
    Step();
}

auto ModuleTest::PixelAt(const Place& place) -> Rgba {
    const Point point = Locate(place);
    const sandbox::Screen& screen = Phone().CurrentScreen();
    // Rows of the picture count from the opposite edge to Y. At 1280x720 the point (10, 0) is in
    // row 719, and its four bytes start at (719 * 1280 + 10) * 4 = 3681320.
    const size_t row = screen.Height - 1 - static_cast<int>(point.Y);
    const size_t first = (row * screen.Width + static_cast<int>(point.X)) * 4;
    // Read after Locate, which may run frames and so change the picture.
    const std::vector<uint8_t> pixels = Pixels();
    return {pixels.at(first), pixels.at(first + 1), pixels.at(first + 2), pixels.at(first + 3)};
}

void ModuleTest::Screenshot(const std::string& name) {
    Phone().Screenshot(ScreenshotPath(name));
}

std::string ModuleTest::DescribeSituation() {
    // The set sorts the names and merges repeated ones, such as the cells of a list.
    std::set<std::string> names;
    for (const SeenObject& object : Objects())
        if (IsOnScreen(object))
            names.insert(object.Name);
    std::string text = "On the screen:";
    for (const std::string& name : names)
        text += ' ' + name;
    text += "\nSent to the host last:";
    const std::vector<std::string> events = Events();
    // The minimum is needed because last() must not ask for more elements than the span has.
    for (const std::string& event : std::span(events).last(std::min<size_t>(events.size(), 10)))
        text += ' ' + event;
    text += "\nLogged last:";
    const auto& lines = Log.Lines();
    for (const std::string& line : std::span(lines).last(std::min<size_t>(lines.size(), 12)))
        text += "\n  " + line.substr(0, 300);
    return text;
}

} // namespace velmora
