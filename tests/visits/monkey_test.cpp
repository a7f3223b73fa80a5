#include "engine/net/http.h"
#include "engine/serial/json.h"
#include "engine/text/format.h"
#include "host/messages.h"
#include "purchase/wallet.h"
#include "support/screenshot_path.h"
#include "support/visit_test.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>

// Set when the sanitizers' runtime is linked in: called before a finding ends the process.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace velmora {
namespace {

using Rule = test::TestBackend::Rule;

/// The demo's players, whom the host signs in in turn.
constexpr std::array kPlayers{"mika", "noor", "sam"};

/// How the backend names a refused gallery that holds another player's sneaker.
constexpr const char* kForeignSneakerRefusal = "is not one of the gallery owner's";

/// What the monkey would press: the named controls of the visit, the backpack, the dialogs, sharing, buying space and
/// the chat. Room items and random points come on top.
const std::set<std::string> kControls{
    "PreviewBack",
    "EditorBack",
    "EditorInventory",
    "EditorShare",
    "EditorGuides",
    "SnapshotDone",
    "BackpackDrop",
    "JumpBack",
    "ExitSave",
    "ExitDiscard",
    "ExitStay",
    "IntroductionClose",
    "GuidesClose",
    "ErrorTryAgain",
    "ErrorBack",
    "ConnectionBack",
    "ItemCardClose",
    "BackpackClose",
    "BackpackBack",
    "SubtypeTab",
    "CategoryTab",
    "BackpackCell",
    "AddSpace",
    "AddSpaceUpgrade",
    "AddSpaceClose",
    "BadgeConfirm",
    "BadgeCancel",
    "BadgeClose",
    "ChatOpen",
    "ChatInput",
    "ChatSend",
    "ChatClose",
    "ReactionsClose",
    "ParticipantsClose",
    "ModerationConfirm",
    "ModerationCancel",
    "ModerationDone",
    "PlacingCancel",
    "TooltipClose",
    "LockRotationClose",
    "ConfirmationConfirm",
    "ConfirmationCancel",
    "ConfirmationClose",
    "RotatePhoneDiscard",
    "ProgressBack",
};

/// How a player gets out of whatever is open, in the order tried: what closes a window before what leaves the visit.
/// The placing of the avatar has no way back: it goes on by saving.
constexpr std::array kWaysOut{
    "ErrorBack",         "ConnectionBack", "ModerationCancel",  "ModerationDone",    "ConfirmationCancel",
    "ConfirmationClose", "BadgeCancel",    "BadgeClose",        "ItemCardClose",     "ReactionsClose",
    "ParticipantsClose", "ChatClose",      "AddSpaceDismiss",   "AddSpaceClose",     "BackpackClose",
    "PlacingCancel",     "TooltipClose",   "LockRotationClose", "IntroductionClose", "GuidesClose",
    "ExitDiscard",       "SnapshotDone",   "PreviewBack",       "EditorBack",
};

/// Those that lead deeper into a visit, and that a few random touches would rarely reach: they are pressed more often.
const std::set<std::string> kDeeperControls{"ExitSave",        "SnapshotDone", "ChatInput",
                                            "ChatSend",        "BackpackCell", "AddSpace",
                                            "AddSpaceUpgrade", "BadgeConfirm", "ModerationConfirm"};

const std::array kLandscapeScreens{
    sandbox::Screen{1280, 720},
    sandbox::Screen{2400, 1080, {120, 0, 2160, 1040}},
    sandbox::Screen{960, 540},
};
const std::array kPortraitScreens{
    sandbox::Screen{720, 1280},
    sandbox::Screen{1080, 2400, {0, 120, 1080, 2160}},
};

/// What the backend is made slow at: the monkey holds the answers to such requests for a while.
const std::array kSlowRequests{"GET gallery-instances",
                               "POST gallery-instances",
                               "PUT gallery-instances",
                               "images/upload",
                               "pictures/",
                               "avatar_item",
                               "sneakers",
                               "friends/api/player",
                               "friends/api/channel",
                               "chat/",
                               ""};

/// Texts a host should never send, and some that are only odd.
const std::array kJunk{
    "not json",
    "",
    "{}",
    "[]",
    "null",
    R"({"event":7})",
    R"({"event":"OnGalleryReady"})",
    R"({"event":"OnGalleryReady","data":null})",
    R"({"event":"OnGalleryReady","data":{"mode":2,"userId":"mika"}})",
    R"({"event":"OnGalleryReady","data":{"mode":"1","userId":7}})",
    R"({"event":"OnTokenChange","data":{"token":)",
    R"({"event":"OnTokenChange","data":[]})",
    R"({"event":"OnShareResultCallback","data":{"result":99}})",
    R"({"event":"OnVelmorasChanged","data":{"velmoras":-1e308}})",
    R"({"event":"OnGoldVelmorasChanged","data":{"goldVelmoras":"lots"}})",
    R"({"event":"OnStartVelmoraLoaderAnimationPlayed","data":{}})",
    R"({"event":"NoSuchEvent","data":{"a":[1,2,3]}})",
};

/// Log errors that the monkey's own doing explains, besides those of the frames after it posts junk and those of the
/// requests made while the player's token is one that the backend refuses, whose refusals can come back well after a
/// fresh token: a gallery that is not there, and the refusals themselves. Anything else is a finding. A failed fetch
/// cannot hide a broken one: the visits that the probes open must come up.
const std::array kExpectedErrors{
    "Galleries dto getting error.",
    "HTTP 401",
};

/// A player without mercy, seeded and replayable, on the real module with the demo's backend: touches with up to three
/// fingers, biased toward what the screen offers, turns of the phone, pauses, lost surfaces, slow answers and host
/// messages at any moment, with frames of game time between them.
///
/// The host signs in the demo's players in turn, between visits and during them, and the backend now and then holds the
/// answers of a visit until the visit has ended.
///
/// It checks that no unexpected error is logged, that a preview never writes to a gallery, that no stored gallery holds
/// an item twice or a sneaker that its owner does not own, that the backend refuses no save for such a sneaker, that
/// nothing of a visit goes to the backend after its "ExitGallery" but the chat's goodbye, that the backpack and the
/// wallet show only the signed-in player's sneakers and balances, and that there is no dead end: every few hundred
/// events the faults stop and, within bounded game time, the player must get out of whatever is open by touch alone,
/// and then a visit that the host opens must come up, take a touch and let the player leave. A failure names the seed
/// and the event; with the same seed the monkey makes the same choices, so the replay walks the same road as far as the
/// network's real timing lets it.
///
/// `./test` runs a few thousand events. The long form:
///
///     VELMORA_MONKEY_EVENTS=1000000 VELMORA_MONKEY_SEED=1 build/check/bin/velmora-tests --gtest_filter='Monkey*'
///
/// VELMORA_MONKEY_TRACE=1 prints every event.
class MonkeyTest : public VisitTest {
protected:
    static constexpr int kProbeEvery = 500;
    /// Game time within which the player must get out, or a visit must come up.
    static constexpr int kPatienceFrames = 30 * 60;
    /// Events within which a request answers once nothing holds it: a request made with a refused token can fail that
    /// long after the slowness that held it has gone.
    static constexpr int kAnswerEvents = 100;

    struct Finger {
        bool IsDown = false;
        Point At;
        bool IsOnControl = false;
    };

    using WallClock = std::chrono::steady_clock;

    struct Slowness {
        Rule* Held;
        int64_t Until;
        std::string Pattern;
        WallClock::time_point Since = WallClock::now();
    };

    struct AskedVisit {
        VisitMode Mode;
        std::string Owner, GalleryId;
    };

    void SetUp() override {
        _seed = Setting("VELMORA_MONKEY_SEED", 20240611);
        _events = Setting("VELMORA_MONKEY_EVENTS", 2000);
        _isTraced = std::getenv("VELMORA_MONKEY_TRACE") != nullptr;
        _random.seed(_seed);
        Log.Watch = [this](const std::string& line) { WatchTheLog(line); };
        current = this;
        if (__sanitizer_set_death_callback)
            __sanitizer_set_death_callback([] {
                if (current)
                    std::fprintf(stderr, "\n%s\n", current->Where().c_str());
            });
    }

    void TearDown() override {
        Log.Watch = nullptr;
        current = nullptr;
        VisitTest::TearDown();
    }

    static int64_t Setting(const char* name, int64_t otherwise) {
        const char* value = std::getenv(name);
        return value && *value ? std::strtoll(value, nullptr, 10) : otherwise;
    }

    /// The seed, the event, the command that replays up to it, and the last events.
    std::string Where() const {
        std::string text = "seed " + std::to_string(_seed) + ", event " + std::to_string(_index) +
                           "; replay: VELMORA_MONKEY_SEED=" + std::to_string(_seed) +
                           " VELMORA_MONKEY_EVENTS=" + std::to_string(_index + 1) +
                           " build/check/bin/velmora-tests --gtest_filter='Monkey*'\nThe last events:";
        for (const std::string& event : _recent)
            text += "\n  " + event;
        return text;
    }

    void Run() {
        KeepWholeRoom();
        SignIn(Backend(), _user);
        try {
            for (_index = 0; _index < _events; ++_index) {
                if (_index > 0 && _index % kProbeEvery == 0)
                    Probe();
                RelieveDueSlowness();
                Remember(Act());
                StepAfterEvent();
                Observe();
                ExpectOnlyOwnBelongings();
                if (_index % 10000 == 0 && _events > 10000) {
                    std::printf("event %lld of %lld\n", static_cast<long long>(_index),
                                static_cast<long long>(_events));
                    std::fflush(stdout);
                }
            }
            Probe();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << '\n' << Where();
        }
        std::printf(
            "%lld events, seed %llu: %d probes, %d visits opened, %d saves, %d shares, %d chat messages, "
            "%d changes of player, %d holds of answers of which %d went past their visits, %d looks at the backpack, "
            "%d visits replaced\n",
            static_cast<long long>(_index), static_cast<unsigned long long>(_seed), _probes, _visitsOpened, _saves,
            _shares, _chatMessages, _playerChanges, _holds, _heldPastVisits, _backpackLooks, _replacements);
    }

    // Choices.
    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(_random); }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(_random); }
    template <class Range>
    const auto& Pick(const Range& range) {
        return range[static_cast<size_t>(Uniform(0, static_cast<int>(std::size(range)) - 1))];
    }

    /// Does one event and says what it was.
    std::string Act() {
        if (_isPaused)
            return Chance(0.3) ? Resume() : Chance(0.2) ? HostMessage() : std::string("(paused)");
        const double roll = Between(0, 100);
        if (roll < 1.0)
            return Turn();
        if (roll < 1.8)
            return Pause();
        if (roll < 2.3)
            return LoseSurface();
        if (roll < 4.5)
            return HostMessage();
        if (roll < 5.0)
            return MakeSlow();
        if (roll < 6.0)
            return HoldPastTheVisit();
        if (roll < 12.0 && IsKeyboardShown())
            return Keyboard();
        return Touch();
    }

    std::string Touch() {
        const int finger = Chance(0.85) ? 0 : Chance(0.7) ? 1 : 2;
        Finger& state = _fingers[static_cast<size_t>(finger)];
        // A finger put on a control is mostly lifted at once, as a tap.
        const bool isTap = std::exchange(state.IsOnControl, false) && Chance(0.7);
        const auto describe = [&](const char* phase, const std::string& on = {}) {
            return "touch " + std::to_string(finger) + ' ' + phase + " at " + std::to_string(int(state.At.X)) + ',' +
                   std::to_string(int(state.At.Y)) + (on.empty() ? "" : " on " + on);
        };
        if (!state.IsDown) {
            const auto [at, on] = Target();
            state = {true, at, !on.empty()};
            Phone().Gallery().Touch(finger, VELMORA_TOUCH_DOWN, at);
            return describe("down", on);
        }
        const double roll = Between(0, 1);
        if (isTap || roll < 0.45) {
            state.IsDown = false;
            Phone().Gallery().Touch(finger, VELMORA_TOUCH_UP, state.At);
            return describe("up");
        }
        if (roll < 0.5) {
            state.IsDown = false;
            Phone().Gallery().Touch(finger, VELMORA_TOUCH_CANCEL, state.At);
            return describe("cancel");
        }
        const float reach = Chance(0.8) ? 60.0f : 600.0f;
        state.At = Clamp(state.At + Point{Between(-reach, reach), Between(-reach, reach)});
        Phone().Gallery().Touch(finger, VELMORA_TOUCH_MOVE, state.At);
        return describe("move");
    }

    /// Mostly a control or an item on the screen, else anywhere, now and then just off the edge.
    std::pair<Point, std::string> Target() {
        const sandbox::Screen& screen = Phone().CurrentScreen();
        if (Chance(0.7)) {
            std::vector<std::pair<const SeenObject*, double>> weighted;
            const std::vector<SeenObject> objects = Objects();
            double total = 0;
            for (const SeenObject& object : objects) {
                if (!IsOnScreen(object))
                    continue;
                const double weight = kDeeperControls.contains(object.Name) ? 20
                                      : object.Name == "ChatOpen"           ? 2
                                      : kControls.contains(object.Name)     ? 6
                                      : object.Item                         ? 0.25
                                                                            : 0;
                if (weight > 0)
                    weighted.emplace_back(&object, total += weight);
            }
            if (!weighted.empty()) {
                const double at = Between(0, static_cast<float>(total));
                const auto chosen =
                    std::ranges::find_if(weighted, [&](const auto& entry) { return entry.second >= at; });
                const SeenObject& object = *(chosen == weighted.end() ? weighted.back() : *chosen).first;
                const Point wobble{Between(-0.3f, 0.3f) * object.Rect.width, Between(-0.3f, 0.3f) * object.Rect.height};
                return {Clamp(object.Center() + wobble), object.Item ? *object.Item : object.Name};
            }
        }
        const float edge = Chance(0.03) ? 12.0f : 0.0f;
        return {{Between(-edge, static_cast<float>(screen.Width) + edge - 1),
                 Between(-edge, static_cast<float>(screen.Height) + edge - 1)},
                {}};
    }

    Point Clamp(Point point) {
        const sandbox::Screen& screen = Phone().CurrentScreen();
        return {std::clamp(point.X, 0.0f, static_cast<float>(screen.Width - 1)),
                std::clamp(point.Y, 0.0f, static_cast<float>(screen.Height - 1))};
    }

    bool IsOnScreen(const SeenObject& object) {
        const sandbox::Screen& screen = Phone().CurrentScreen();
        const Point middle = object.Center();
        return object.Rect.width > 0 && object.Rect.height > 0 && middle.X >= 0 && middle.X < screen.Width &&
               middle.Y >= 0 && middle.Y < screen.Height;
    }

    std::string Turn() {
        // The gallery is made for landscape, which is where the phone mostly stays.
        const sandbox::Screen& screen = Chance(0.7) ? Pick(kLandscapeScreens) : Pick(kPortraitScreens);
        Phone().Resize(screen);
        return "resize to " + std::to_string(screen.Width) + 'x' + std::to_string(screen.Height);
    }

    std::string Pause() {
        // The app loses its fingers as it goes to the background.
        for (Finger& finger : _fingers)
            finger.IsDown = false;
        _isPaused = true;
        SetPaused(true);
        return "pause";
    }

    std::string Resume() {
        _isPaused = false;
        SetPaused(false);
        return "resume";
    }

    std::string LoseSurface() {
        ModuleTest::LoseSurface();
        return "lose the surface";
    }

    std::string Keyboard() {
        if (Chance(0.7)) {
            static const std::array texts{"hi",   "nice room!", "🔥🔥",
                                          "שלום", " ",          "a very long message that goes on and on and on"};
            const std::string text = Pick(texts);
            Phone().Gallery().Type(text);
            return "type \"" + text + '"';
        }
        const velmora_key key = Uniform(VELMORA_KEY_ENTER, VELMORA_KEY_END);
        Phone().Gallery().Press(key);
        return "key " + std::to_string(key);
    }

    std::string HostMessage() {
        const double roll = Between(0, 1);
        std::string message, what;
        if (_pendingShares > 0 && roll < 0.5) {
            --_pendingShares;
            const auto result = static_cast<sandbox::ShareResult>(Uniform(0, 2));
            message = sandbox::ShareResultMessage(result);
            what = "share result " + std::to_string(static_cast<int>(result));
        } else if (roll < 0.3) {
            return RequestVisit(Chance(0.5) ? VisitMode::Edit : VisitMode::Preview);
        } else if (roll < 0.6) {
            // A fresh token of the same player, one that has run out, or another player's.
            const bool isRefused = Chance(0.1);
            if (isRefused) {
                _isTokenRefused = true;
                _lastExcuseAt = _index;
            } else {
                TrustTokenAgain();
            }
            if (!isRefused && Chance(0.3))
                return SignInAnother();
            message = sandbox::TokenMessage(isRefused ? "expired" : Backend().Token(_user), _user, Backend().Url());
            what = isRefused ? "a token the backend refuses" : "the token again";
        } else if (roll < 0.8) {
            const int balance = Uniform(0, 5000);
            message = Chance(0.5) ? sandbox::VelmorasMessage(balance) : sandbox::GoldVelmorasMessage(balance);
            _balances.insert(Wallet::FormatVelmora(balance));
            what = "a balance";
        } else {
            message = Pick(kJunk);
            what = "junk";
            _isJunkPosted = true;
            // The wallet takes the host's word for a balance, held to the range it can show.
            if (message.find("-1e308") != std::string::npos)
                _balances.insert(Wallet::FormatVelmora(std::numeric_limits<int64_t>::min()));
            // Some of it may pass for a request of a visit.
            if (message.find("OnGalleryReady") != std::string::npos) {
                NoteVisitRequest();
                _asked.reset();
            }
        }
        Post(message);
        return "host: " + what + ' ' + message.substr(0, 80);
    }

    /// Another of the demo's players. A visit that is open may finish as it is, under the player who opened it: until
    /// the next visit, what it shows is not checked, and the errors of its requests are excused, such as a save of the
    /// first player's gallery with the second one's token.
    std::string SignInAnother() {
        std::string next = _user;
        while (next == _user)
            next = Pick(kPlayers);
        if (_isVisitUnderWay) {
            _isVisitOfAnother = true;
            _isSignedInDuringVisit = true;
            _lastExcuseAt = _index;
        }
        // What the module reads from now on may be for the new player rather than for the visit that ended.
        CheckAfterExit();
        _afterExit.reset();
        StopWatchingReplaced();
        _user = next;
        _balances = {"0"};
        ++_playerChanges;
        Post(sandbox::TokenMessage(Backend().Token(_user), _user, Backend().Url()));
        return "host: sign in " + _user;
    }

    /// Asks for a visit in the player's role: their own gallery for editing, anyone's for a look.
    std::string RequestVisit(VisitMode mode, std::string owner = {}) {
        sandbox::GalleryRequest request{.Mode = mode, .ChatKey = Backend().ChatKey()};
        if (!owner.empty())
            request.UserId = owner;
        else if (mode == VisitMode::Edit)
            request.UserId = Chance(0.5) ? _user : "";
        else
            request.UserId = Pick(std::array{"", "mika", "noor", "sam", "nobody"});
        // A host asks to edit only the player's own gallery; another's, by its id, is only ever looked at.
        if (owner.empty() && Chance(0.1))
            request.GalleryId = mode == VisitMode::Edit
                                    ? Pick(std::array{"gallery-" + _user, std::string("gallery-gone")})
                                    : Pick(std::array{"gallery-mika", "gallery-noor", "gallery-gone"});
        StartEpoch(mode);
        const bool waits = _isVisitUnderWay;
        NoteVisitRequest();
        _asked = AskedVisit{mode, request.UserId.empty() ? _user : request.UserId, request.GalleryId};
        // A visit that the player before opened goes on until it ends, and the request waits for that.
        if (!waits && std::exchange(_isVisitOfAnother, false))
            ExcuseLateAnswers();
        _lastRequest = Messages().size();
        Post(sandbox::GalleryRequestMessage(request));
        return std::string("host: ") + (mode == VisitMode::Edit ? "edit" : "preview") + " '" + request.UserId + "' '" +
               request.GalleryId + "'";
    }

    std::string MakeSlow() {
        if (_slow.size() >= 2)
            return "(slow enough)";
        const std::string pattern = Pick(kSlowRequests);
        Rule& rule = Backend().On(pattern).Times(Uniform(1, 3)).Stall();
        _slow.push_back({&rule, _index + Uniform(3, 400), pattern});
        return "slow answers to '" + pattern + "'";
    }

    /// Holds the answers to one kind of request while a visit is open, and lets them go once it has said
    /// "ExitGallery": what the visit started must then neither ask for more nor act on what came.
    /// With answers held, the player heads for the door, which random touches seldom find.
    std::string HoldPastTheVisit() {
        if (_heldPastVisit) {
            constexpr std::array kDoors{"ExitDiscard",  "ErrorBack",   "ConnectionBack",
                                        "ProgressBack", "PreviewBack", "EditorBack"};
            if (std::ranges::any_of(_fingers, &Finger::IsDown))
                return "(fingers busy)";
            if (const SeenObject* door = FirstShown(kDoors)) {
                const std::string name = door->Name;
                Phone().Tap(door->Center());
                return "leave by " + name + " with answers held";
            }
            return "(no way out in sight)";
        }
        if (!_isVisitUnderWay)
            return "(nothing to hold past a visit)";
        const std::string pattern = Pick(kSlowRequests);
        _heldPastVisit = &Backend().On(pattern).Times(Uniform(1, 3)).Stall();
        _heldSince = _index;
        _heldPastVisitPattern = pattern;
        _heldPastVisitSince = WallClock::now();
        ++_holds;
        return "hold the answers to '" + pattern + "' past the visit";
    }

    void RelieveDueSlowness() {
        std::erase_if(_slow, [&](const Slowness& slowness) {
            if (slowness.Until > _index)
                return false;
            slowness.Held->Release();
            NoteTheEndOfAHold(slowness.Pattern, slowness.Since);
            return true;
        });
    }

    /// Mostly a frame or two, now and then a long wait; sometimes the last frame is drawn.
    void StepAfterEvent() {
        const double roll = Between(0, 1);
        const int frames = roll < 0.65   ? 1
                           : roll < 0.9  ? Uniform(2, 6)
                           : roll < 0.98 ? Uniform(10, 40)
                                         : Uniform(60, 240);
        Step(frames - 1);
        Phone().Step(1, Chance(0.1));
    }

    void Remember(std::string event) {
        if (_isTraced)
            std::printf("%lld: %s\n", static_cast<long long>(_index), event.c_str());
        _recent.push_back(std::to_string(_index) + ": " + std::move(event));
        if (_recent.size() > 24)
            _recent.pop_front();
    }

    /// Follows what the module told the host, and fails at the first error that the monkey cannot explain.
    void Observe() {
        const std::vector<std::string>& messages = Messages();
        for (; _seenMessages < messages.size(); ++_seenMessages) {
            FollowReplacementsUpTo(_seenMessages);
            const std::string event = sandbox::EventName(messages[_seenMessages]);
            if (event == "Share") {
                ++_pendingShares;
                ++_shares;
            } else if (event == "RefreshSnapshot") {
                ++_saves;
            } else if (event == "GalleryReady") {
                ++_visitsOpened;
            } else if (event == "ExitGallery" || event == "Initial") {
                // The module serves a request for a visit, the latest of those that came meanwhile, once the visit
                // under way holds it no longer: over a room that is open, by replacing the visit (followed above), or
                // after the visit's exit, which the next visit then follows at once. A loading and a save hold it.
                if (std::exchange(_isRequestWaiting, false)) {
                    _isVisitUnderWay = true;
                } else {
                    _isVisitUnderWay = false;
                    if (event == "ExitGallery")
                        FollowTheExit();
                }
                if (event == "ExitGallery")
                    LetHeldAnswersGo();
                if (std::exchange(_isVisitOfAnother, false))
                    ExcuseLateAnswers();
            }
        }
        FollowReplacementsUpTo(messages.size());
        CheckAfterExit();
        CheckReplaced();
        const std::vector<std::string> refusals = Backend().Refusals();
        for (; _seenRefusals < refusals.size(); ++_seenRefusals)
            if (refusals[_seenRefusals].find(kForeignSneakerRefusal) != std::string::npos)
                ADD_FAILURE() << "The backend refused a save of " << _user
                              << " for a sneaker that the gallery's owner does not own: " << refusals[_seenRefusals]
                              << '\n'
                              << Where();
        while (!Log.Errors().empty()) {
            const std::string error = Log.Errors().front();
            Log.TakeErrors(error);
            if (!_isJunkPosted && !IsRefusalExcused() && !IsTimeOutOfALongHold(error) &&
                std::ranges::none_of(kExpectedErrors,
                                     [&](const char* expected) { return error.find(expected) != error.npos; }))
                ADD_FAILURE() << "An unexpected error in the log: " << error << '\n'
                              << DescribeSituation() << '\n'
                              << Where();
        }
        _isJunkPosted = false;
    }

    /// A good token follows a refused one. The requests made meanwhile fail when they are answered: at the latest some
    /// events after the slowness that may hold them has gone.
    void TrustTokenAgain() {
        if (std::exchange(_isTokenRefused, false))
            ExcuseLateAnswers();
    }

    /// The requests made while errors were excused may fail when they are answered, some events after what holds them
    /// has let them go. Answers held past a visit go when it ends; that extends the excuse then.
    void ExcuseLateAnswers() {
        int64_t released = _index;
        for (const Slowness& slowness : _slow)
            released = std::max(released, slowness.Until);
        _refusalsAnsweredBy = std::max(_refusalsAnsweredBy, released + kAnswerEvents);
    }

    bool IsRefusalExcused() const { return _isTokenRefused || _isVisitOfAnother || _index <= _refusalsAnsweredBy; }

    // Nothing of a visit after its end. The backend sees requests, not visits; a request is the ended visit's when it
    // reaches the backend after the monkey has seen "ExitGallery" and before the host asks for the next visit or signs
    // in another player, and it was not yet under way when the exit was seen. The module sends nothing on its own
    // between visits but the wallet's reading for a player who signed in during the visit, and the start comes before
    // the first exit. An exit after which a request that waited for it is
    // served is followed by that visit's requests, and is not watched. Requests that a visit starts in the frames
    // between its exit and the look after them pass for ones under way, so the check misses some. A request that the
    // backend holds as the exit is seen has reached it, so what comes later of the same method and path is another,
    // such as the next page of a paged read: only the transfers under way that have not reached the backend may.
    struct AfterExit {
        /// Of the backend's requests, those before this were checked.
        size_t Checked = 0;
        /// Method and path of the requests under way as the exit was seen that the backend did not hold then: they may
        /// still reach it.
        std::vector<std::pair<std::string, std::string>> UnderWay;
        int64_t Event = 0;
        /// Another player signed in during the visit. The wallet reads the new player's record at a sign-in, once a
        /// reading under way has come back, so that reading may come after the exit; it is no visit's.
        bool MayReadTheWallet = false;
    };

    /// What goes out from now on may be the new visit's.
    void NoteVisitRequest() {
        _isBelongingReported = false;
        CheckAfterExit();
        _afterExit.reset();
        StopWatchingReplaced();
        _visitRequestsFrom = static_cast<size_t>(Backend().Count());
        if (_isVisitUnderWay)
            _isRequestWaiting = true;
        _isVisitUnderWay = true;
    }

    void FollowTheExit() {
        CheckAfterExit();
        _afterExit = AfterExit{.Checked = static_cast<size_t>(Backend().Count()),
                               .UnderWay = UnderWay(),
                               .Event = _index,
                               .MayReadTheWallet = std::exchange(_isSignedInDuringVisit, false)};
    }

    /// Method and path of the transfers under way that the backend does not hold: they may still reach it. Those held
    /// for a visit before may have been given up by the module, and stand for no transfer.
    std::vector<std::pair<std::string, std::string>> UnderWay() {
        std::vector<std::pair<std::string, std::string>> underWay;
        for (const std::string& transfer : engine::DescribeLiveTransfers()) {
            // "POST http://host:port/path"
            const size_t space = transfer.find(' '), host = transfer.find("//", space);
            const size_t path = host == transfer.npos ? transfer.npos : transfer.find('/', host + 2);
            underWay.emplace_back(transfer.substr(0, space),
                                  path == transfer.npos ? std::string("/") : transfer.substr(path));
        }
        for (const sandbox::Request& held : Backend().Held(_visitRequestsFrom)) {
            const auto found =
                std::ranges::find(underWay, std::pair(held.Method, held.Target.substr(0, held.Target.find('?'))));
            if (found != underWay.end())
                underWay.erase(found);
        }
        return underWay;
    }

    /// The backend's holds last a number of events, the module's time-outs real time: on a busy machine a hold can
    /// outlast a time-out, and the request then fails as it should. The chat's own requests give up after 20 s, all
    /// others after 100 s.
    static bool OutlastsItsTimeOut(const std::string& pattern, WallClock::time_point since) {
        const bool holdsChat = pattern.empty() || pattern == "chat/";
        return WallClock::now() - since >= std::chrono::seconds(holdsChat ? 20 : 100);
    }

    void NoteTheEndOfAHold(const std::string& pattern, WallClock::time_point since) {
        if (OutlastsItsTimeOut(pattern, since))
            _timeOutsExcusedUntil = _index + kAnswerEvents;
    }

    bool IsTimeOutOfALongHold(const std::string& error) const {
        if (error.find("Timeout was reached") == error.npos)
            return false;
        return _index <= _timeOutsExcusedUntil ||
               (_heldPastVisit && OutlastsItsTimeOut(_heldPastVisitPattern, _heldPastVisitSince)) ||
               std::ranges::any_of(_slow, [](const Slowness& slowness) {
                   return OutlastsItsTimeOut(slowness.Pattern, slowness.Since);
               });
    }

    /// After the look at what was under way as the visit ended.
    void LetHeldAnswersGo() {
        if (!_heldPastVisit)
            return;
        Remember("let the answers held past the visit go");
        _heldPastVisit->Release();
        NoteTheEndOfAHold(_heldPastVisitPattern, _heldPastVisitSince);
        _heldPastVisit = nullptr;
        ++_heldPastVisits;
        if (_lastExcuseAt >= _heldSince)
            ExcuseLateAnswers();
    }

    void CheckAfterExit() {
        if (!_afterExit || static_cast<size_t>(Backend().Count()) <= _afterExit->Checked)
            return;
        const std::vector<sandbox::Request> requests = Backend().Requests();
        for (; _afterExit->Checked < requests.size(); ++_afterExit->Checked) {
            const sandbox::Request& request = requests[_afterExit->Checked];
            if (WasUnderWay(request, _afterExit->UnderWay) || IsChatGoodbye(request))
                continue;
            if (_afterExit->MayReadTheWallet && request.Method == "GET" &&
                PathOf(request) == "/friends/api/player/me") {
                _afterExit->MayReadTheWallet = false;
                continue;
            }
            ADD_FAILURE() << "A request of a visit went out after its \"ExitGallery\", seen at event "
                          << _afterExit->Event << ": " << request.Method << ' ' << request.Target << '\n'
                          << DescribeSituation() << '\n'
                          << Where();
        }
    }

    static std::string PathOf(const sandbox::Request& request) {
        return request.Target.substr(0, request.Target.find('?'));
    }

    /// Once for each transfer of its method and path.
    static bool WasUnderWay(const sandbox::Request& request,
                            std::vector<std::pair<std::string, std::string>>& underWay) {
        const auto found = std::ranges::find(underWay, std::pair(request.Method, PathOf(request)));
        if (found == underWay.end())
            return false;
        underWay.erase(found);
        return true;
    }

    /// The chat is told that the player has left, as the visit ends.
    static bool IsChatGoodbye(const sandbox::Request& request) {
        const std::string path = PathOf(request);
        return request.Method == "POST" && path.starts_with("/chat/") &&
               (path.ends_with("/leave") || path.ends_with("/disconnect"));
    }

    // Nothing of a visit that the host replaces. Over a room that is open, the module ends the visit for the host's
    // request without "ExitGallery", and logs a line as it does. The monkey reads the log as it is written, so it notes
    // the backend's count and the transfers under way in that very call, before the old visit's are cancelled and
    // before the new one has begun; it notes the backend's count again as the new visit's "GalleryReady", or an exit,
    // is sent to the host, and when the host asks for a visit or signs in another player. The new visit's loading makes
    // its own requests in that time, so a request that reaches the backend in it is the replaced visit's when it was
    // not under way at the replacement (once for a method and path, as at an exit), is not the chat's leave or
    // disconnect, and is none that a loading makes before its "GalleryReady", as traced through visits of both modes:
    // reading galleries, players, item categories, unseen items, pictures and uploads; the chat's connect and its
    // stream, channel and query for the channel; in an edit, what creates a starter gallery (a page of items, a
    // snapshot, the gallery); and a fresh token. What counts is then a write of a gallery, a purchase, seen items, a
    // sneaker's or a catalogue's reading, and a chat message, reaction or moderation.
    struct Replaced {
        /// Of the backend's requests, those before this were checked, and those from `To` on are not watched.
        size_t Checked = 0, To = std::numeric_limits<size_t>::max();
        std::vector<std::pair<std::string, std::string>> UnderWay;
        /// What the host asked for instead; none for junk that may have passed for a request.
        std::optional<AskedVisit> Next;
        /// Where the replacement lies among the messages to the host.
        size_t Told = 0;
        int64_t Event = 0;
        bool IsFollowed = false;
    };

    /// In the module's call: nothing here may step it or fail the test.
    void WatchTheLog(const std::string& line) {
        if (line.find("ends without \"ExitGallery\"") != line.npos) {
            CloseReplacedWatches();
            _replaced.push_back({.Checked = static_cast<size_t>(Backend().Count()),
                                 .UnderWay = UnderWay(),
                                 .Next = _asked,
                                 .Told = Messages().size(),
                                 .Event = _index});
            return;
        }
        constexpr std::string_view kSent = "Sending data to Flutter";
        const size_t sent = line.find(kSent);
        if (sent == line.npos || _replaced.empty() || _replaced.back().To != std::numeric_limits<size_t>::max())
            return;
        const size_t json = line.find('{', sent);
        const std::string event = json == line.npos ? std::string() : sandbox::EventName(line.substr(json));
        if (event == "GalleryReady" || event == "ExitGallery" || event == "Initial")
            CloseReplacedWatches();
    }

    void CloseReplacedWatches() {
        for (Replaced& replaced : _replaced)
            replaced.To = std::min(replaced.To, static_cast<size_t>(Backend().Count()));
    }

    void StopWatchingReplaced() {
        CloseReplacedWatches();
        CheckReplaced();
    }

    /// The model of the visits follows a replacement where it lies among the messages to the host.
    void FollowReplacementsUpTo(size_t told) {
        for (Replaced& replaced : _replaced) {
            if (replaced.IsFollowed || replaced.Told > told)
                continue;
            replaced.IsFollowed = true;
            ++_replacements;
            _isRequestWaiting = false;
            _isVisitUnderWay = true;
            LetHeldAnswersGo();
            if (std::exchange(_isVisitOfAnother, false))
                ExcuseLateAnswers();
        }
    }

    void CheckReplaced() {
        if (_replaced.empty())
            return;
        const std::vector<sandbox::Request> requests = Backend().Requests();
        for (Replaced& replaced : _replaced) {
            for (; replaced.Checked < std::min(replaced.To, requests.size()); ++replaced.Checked) {
                const sandbox::Request& request = requests[replaced.Checked];
                if (WasUnderWay(request, replaced.UnderWay) || IsChatGoodbye(request) ||
                    MayLoadingMake(request, replaced.Next))
                    continue;
                ADD_FAILURE() << "A request of a visit went out after the host replaced it, at event " << replaced.Event
                              << ": " << request.Method << ' ' << request.Target << ' ' << request.Body.substr(0, 200)
                              << '\n'
                              << DescribeSituation() << '\n'
                              << Where();
            }
        }
        std::erase_if(_replaced,
                      [&](const Replaced& replaced) { return replaced.IsFollowed && replaced.Checked >= replaced.To; });
    }

    /// Whether the loading of the visit asked for may make the request before its "GalleryReady".
    bool MayLoadingMake(const sandbox::Request& request, const std::optional<AskedVisit>& next) {
        const std::string path = PathOf(request);
        const auto has = [&](const char* part) { return path.find(part) != path.npos; };
        if (request.Method == "GET")
            return has("gallery-instances") || has("/friends/api/player/") ||
                   path.ends_with("/avatar_item_categories") || path.ends_with("/unseen_avatar_items") ||
                   path.starts_with("/pictures/") || path.starts_with("/uploads/") || path == "/chat/events";
        if (request.Method != "POST")
            return false;
        // The channel that the new visit asks for is that of the gallery it shows, which the request does not name
        // when it names the owner, and the owner's galleries may have been made as the run went: the replaced visit's
        // channel cannot be told from it here. The visit tests of a replacement watch that one.
        if (path == "/chat/connect" || path.ends_with("accounts:signInWithPassword") ||
            path == "/friends/api/channel" || path == "/chat/channels/query")
            return true;
        const bool isStarter = path.ends_with("/shelf/avatar_items") || path.ends_with("/images/upload/gallery") ||
                               path == "/avatars/api/gallery-instances";
        return isStarter && (!next || next->Mode == VisitMode::Edit);
    }

    // Only the signed-in player's belongings. The backpack's sneakers are known by their brand, names and condition,
    // as its cells show them; the wallet's balances are the backend's record of the player or what the host told since
    // the player signed in. What is wrong is told once a visit.
    void ExpectOnlyOwnBelongings() {
        if (_isVisitOfAnother || _isBelongingReported)
            return;
        const std::vector<SeenObject> objects = Objects();
        std::vector<std::string> wallet;
        std::map<std::string, int> cells;
        // The item card shows its sneaker in a cell of the same kind, also one of another's gallery in a preview.
        const bool isBackpackOpen = std::ranges::any_of(
            objects, [&](const SeenObject& object) { return object.Name == "BackpackClose" && IsOnScreen(object); });
        for (const SeenObject& object : objects) {
            if (!IsOnScreen(object))
                continue;
            if ((object.Path.ends_with("Wallet/Gold/Amount") || object.Path.ends_with("Wallet/Silver/Amount")) &&
                object.Text)
                wallet.push_back(*object.Text);
            if (object.Name == "BackpackCell" && isBackpackOpen)
                if (const std::optional<std::string> sneaker = SneakerShownIn(object, objects))
                    ++cells[*sneaker];
        }
        std::string wrong;
        if (!wallet.empty()) {
            const engine::Json player = engine::Json::Parse(Backend().Stored("player", _user));
            for (const char* balance : {"velmorasTotal", "goldVelmorasTotal"})
                _balances.insert(Wallet::FormatVelmora(std::llround(player[balance].AsDouble())));
            for (const std::string& shown : wallet)
                if (!_balances.contains(shown))
                    wrong += "\n  the wallet shows " + shown + ", which is no balance of " + _user;
        }
        if (!cells.empty())
            wrong += ForeignSneakersIn(cells);
        if (!wrong.empty()) {
            _isBelongingReported = true;
            ADD_FAILURE() << "Another player's belongings, with " << _user << " signed in:" << wrong << '\n'
                          << DescribeSituation() << '\n'
                          << Where();
        }
    }

    std::string ForeignSneakersIn(const std::map<std::string, int>& cells) {
        ++_backpackLooks;
        std::map<std::string, int> owned;
        const auto text = [](const engine::Json& value) { return value.IsNull() ? std::string() : value.AsText(); };
        const engine::Json sneakers = engine::Json::Parse(Backend().StoredOf("sneaker", _user));
        for (const engine::Json& sneaker : sneakers.Items())
            ++owned[text(sneaker["brand"]) + " | " + text(sneaker["nameLine1"]) + '\n' + text(sneaker["nameLine2"]) +
                    " | " +
                    engine::FloatText(
                        std::trunc(sneaker["condition"].IsNull() ? 0.0f : sneaker["condition"].AsFloat())) +
                    '%'];
        std::string wrong;
        for (const auto& [sneaker, count] : cells)
            if (count > owned[sneaker])
                wrong += "\n  the backpack shows " + std::to_string(count) + " of the sneaker \"" + sneaker +
                         "\", of which " + _user + " owns " + std::to_string(owned[sneaker]);
        return wrong;
    }

    /// What a cell of the backpack shows of a sneaker, in the form above; none for another kind of cell, or before its
    /// texts have come.
    static std::optional<std::string> SneakerShownIn(const SeenObject& cell, const std::vector<SeenObject>& objects) {
        const std::string root = cell.Path.substr(0, cell.Path.rfind('/') + 1);
        std::map<std::string, std::string> texts;
        for (const SeenObject& object : objects)
            if (object.Path.starts_with(root) && object.Text)
                texts.emplace(object.Name, *object.Text);
        if (!texts.contains("Condition") || texts["Title"].empty())
            return std::nullopt;
        return texts["Title"] + " | " + texts["Description"] + " | " + texts["Condition"];
    }

    // A preview must not write to a gallery. Writes are counted between the host's requests; those after an edit
    // request may belong to its save, which can still be running when the next request comes, so a preview counts
    // only until the first edit request after the last probe, which ends every save.
    static constexpr std::array kGalleryWrites{"POST gallery-instances", "PUT gallery-instances", "images/upload"};

    int GalleryWrites() {
        int writes = 0;
        for (const char* write : kGalleryWrites)
            writes += Backend().Count(write);
        return writes;
    }

    void StartEpoch(VisitMode mode) {
        EndEpoch();
        _isPreviewEpoch = mode == VisitMode::Preview;
        _hasEditedSinceProbe = _hasEditedSinceProbe || mode == VisitMode::Edit;
        _writesAtEpochStart = GalleryWrites();
    }

    void EndEpoch() {
        if (!_isPreviewEpoch || _hasEditedSinceProbe || GalleryWrites() == _writesAtEpochStart)
            return;
        std::string writes;
        for (const char* write : kGalleryWrites)
            for (const sandbox::Request& request : Backend().Requests(write))
                writes += "\n  " + request.Method + ' ' + request.Target;
        ADD_FAILURE() << "A preview wrote to a gallery:" << writes << '\n' << Where();
        _writesAtEpochStart = GalleryWrites();
    }

    // No dead end.
    /// The faults stop; the player gets out of whatever is open by touch; the host opens a visit, which comes up and
    /// which the player leaves. Then the stored galleries are looked at.
    void Probe() {
        ++_probes;
        Remember("probe");
        EndEpoch();
        for (size_t finger = 0; finger < _fingers.size(); ++finger)
            if (std::exchange(_fingers[finger].IsDown, false))
                Phone().Gallery().Touch(static_cast<int>(finger), VELMORA_TOUCH_CANCEL, _fingers[finger].At);
        if (std::exchange(_isPaused, false))
            SetPaused(false);
        Phone().Resize(kLandscape);
        Backend().Heal();
        for (const Slowness& slowness : _slow)
            NoteTheEndOfAHold(slowness.Pattern, slowness.Since);
        _slow.clear();
        AnswerShares();
        if (std::exchange(_heldPastVisit, nullptr))
            NoteTheEndOfAHold(_heldPastVisitPattern, _heldPastVisitSince);
        TrustTokenAgain();
        Post(sandbox::TokenMessage(Backend().Token(_user), _user, Backend().Url()));

        GetOut();
        Observe();
        Log.ForgetLines();
        ExpectSoundGalleries();
        for (const sandbox::Request& request : Backend().Requests("POST chat/channels"))
            _chatMessages += request.Target.ends_with("/messages") ? 1 : 0;
        Backend().ForgetRequests();
        _seenRefusals = 0;
        _visitRequestsFrom = 0;
        if (_afterExit)
            _afterExit->Checked = 0;
        // Those that ended were checked as far as the backend had heard.
        std::erase_if(_replaced,
                      [](const Replaced& replaced) { return replaced.To != std::numeric_limits<size_t>::max(); });
        for (Replaced& replaced : _replaced)
            replaced.Checked = 0;
        _hasEditedSinceProbe = false;
        _isPreviewEpoch = false;

        const VisitMode mode = _probes % 2 ? VisitMode::Preview : VisitMode::Edit;
        RequestVisit(mode, mode == VisitMode::Edit ? _user : "noor");
        const size_t asked = Messages().size();
        WaitWithin([&] { return HasSent("GalleryReady", asked); }, "the visit that the host asked for");
        Observe();
        constexpr std::array kVisitControls{"IntroductionClose", "PreviewBack", "EditorBack"};
        WaitWithin([&] { return FirstShown(kVisitControls) != nullptr; }, "the controls of the new visit");
        if (mode == VisitMode::Preview) {
            // The app goes away and comes back: a look writes nothing.
            SetPaused(true);
            SetPaused(false);
            Step(30);
        }
        GetOut();
        EndEpoch();
        Observe();
    }

    /// Taps the ways out on the screen until, for a second of game time, the last word to the host has been that no
    /// visit is open. Of those shown, the one tapped least so far goes first, so that one which lies under a window
    /// does not hold the player up. Meanwhile the host answers what it is asked to share.
    void GetOut() {
        constexpr int kLook = 10, kQuiet = 60;
        int frames = 0, quiet = 0;
        std::map<std::string, int> taps;
        WaitWithin(
            [&] {
                if (++frames % kLook != 0)
                    return false;
                Observe();
                AnswerShares();
                const SeenObject* way = LeastTappedShown(taps);
                // Once each time, the player keeps what the touches changed rather than throwing it away: on their
                // own they seldom see a save through, and what they changed is what the stored galleries are checked
                // for. The placing of the avatar, which follows, is a way out.
                if (way && way->Name == "ExitDiscard" && taps["ExitSave"] == 0)
                    if (const SeenObject* save = ShownNow("ExitSave"))
                        way = save;
                if (way) {
                    Remember("way out: " + way->Name);
                    ++taps[way->Name];
                    Phone().Tap(way->Center());
                } else {
                    LeaveTheEdit(taps);
                }
                quiet = IsIdle() ? quiet + kLook : 0;
                return quiet >= kQuiet;
            },
            "the player to get out");
    }

    /// With the HUD gone for an edit, the backpack button is what is left. Objects that overlap are framed, and one way
    /// out is to drag them into the backpack, also one that lies under the button: the finger on the button takes hold
    /// of it, slides a little and lets go there. An item that waits for a slot is put back by a tap on the button. With
    /// no frame in sight, the player taps the jump-back button, again whenever it is offered, and watches the room
    /// glide to the objects. It is offered only while every overlapping object lies wholly out of view, so with a
    /// sliver of one at the screen's edge and its frames beyond, nothing points the way: the player swipes the room to
    /// look for them, as anyone looks around a room.
    ///
    /// Without that button, the HUD may have made way for the offer of more space: the room has been pulled past its
    /// end, and stays there for the offer to be taken. The player pulls it back the way it came, and the HUD follows.
    void LeaveTheEdit(std::map<std::string, int>& taps) {
        const SeenObject* drop = FirstShown(std::array{"BackpackDrop"});
        if (!drop) {
            if (FirstShown(std::array{"AddSpace"})) {
                Remember("way out: pull the room back from its end");
                SwipeTheRoom(false);
            }
            return;
        }
        // Copied: each look at the screen replaces what `drop` points into.
        const velmora_rect button = drop->Rect;
        const Point to{button.x + button.width / 2, button.y + button.height / 2};
        std::vector<Point> framed;
        bool isAnyCovered = false;
        for (const SeenObject& object : _shown)
            if (object.Name == "EditorFrame" && IsOnScreen(object)) {
                const std::optional<Point> hold = HoldOf(object.Rect);
                if (hold)
                    framed.push_back(*hold);
                isAnyCovered = isAnyCovered || !hold;
            }
        // At the room's end the offer of more space may lie over an object; pulled back, the room takes it along.
        if (framed.empty() && isAnyCovered && FirstShown(std::array{"AddSpace"})) {
            Remember("way out: pull the room back from its end");
            return SwipeTheRoom(false);
        }
        const SeenObject* jump = FirstShown(std::array{"JumpBack"});
        // Copied: `jump` points into the look, which the next one replaces.
        const std::optional<Point> jumpAt = jump ? std::optional(jump->Center()) : std::nullopt;
        const auto tap = [&](const char* name, Point at) {
            Remember(std::string("way out: ") + name);
            ++taps[name];
            Phone().Tap(at);
            if (std::string(name) == "JumpBack")
                WatchTheRoomGlide();
        };
        if (framed.empty()) {
            if (jumpAt && taps["JumpBack"] <= taps["look"])
                return tap("JumpBack", *jumpAt);
            if (taps["BackpackDrop"] <= taps["look"])
                return tap("BackpackDrop", to);
            return LookAround(taps["look"]++);
        }
        if (jumpAt && taps["JumpBack"] <= taps["drag"])
            return tap("JumpBack", *jumpAt);
        if (taps["drag"] > taps["BackpackDrop"] + 3)
            return tap("BackpackDrop", to);
        const Point from = framed[static_cast<size_t>(taps["drag"]++) % framed.size()];
        // From under the button, a short slide toward its middle keeps the finger on it.
        const Point onto = Contains(button, from) ? Point{from.X + (from.X > to.X ? -12.0f : 12.0f), from.Y} : to;
        Remember("way out: drag " + std::to_string(int(from.X)) + ',' + std::to_string(int(from.Y)) +
                 " into the backpack");
        Phone().Gallery().Touch(0, VELMORA_TOUCH_DOWN, from);
        Phone().Step(24);
        Phone().Slide(from, onto, 15);
        Phone().Step(10);
        Phone().Gallery().Touch(0, VELMORA_TOUCH_UP, onto);
        Phone().Step(1);
    }

    /// A player who asks to be taken back to the overlapping objects watches the room glide there, and looks again once
    /// it rests. A touch on the room in the middle of the glide would take the camera over and leave it short of them.
    void WatchTheRoomGlide() {
        // The glide takes half a second; one that has not begun within a few frames is not coming.
        constexpr int kLongest = 90, kBeginWithin = 6, kRestingFrames = 2;
        const auto wallX = [&]() -> std::optional<float> {
            for (const SeenObject& object : Objects())
                if (object.Path == "Room/Section/Wall")
                    return object.Rect.x;
            return std::nullopt;
        };
        std::optional<float> last = wallX();
        bool hasMoved = false;
        for (int frame = 1, resting = 0; frame <= kLongest; ++frame) {
            Phone().Step(1);
            const std::optional<float> now = wallX();
            const bool isResting = now == last;
            hasMoved = hasMoved || !isResting;
            resting = isResting ? resting + 1 : 0;
            last = now;
            if (hasMoved ? resting >= kRestingFrames : frame >= kBeginWithin)
                return;
        }
    }

    /// The `look`th swipe of a sweep to and fro across the room: one swipe one way, two the other, three the first,
    /// and so on, so that every part of the room comes into view.
    void LookAround(int look) {
        // Sweep `sweep` is `sweep + 1` swipes long, and the looks before `end` belong to it or to earlier ones.
        int sweep = 0, end = 1;
        while (look >= end)
            end += ++sweep + 1;
        const bool isTowardEnd = sweep % 2 == 0;
        Remember("way out: swipe the room " + std::string(isTowardEnd ? "toward its end" : "toward its start"));
        SwipeTheRoom(isTowardEnd);
    }

    /// Across most of the screen's width, starting where no item lies, so that it pans the room rather than taking
    /// hold of what stands there.
    void SwipeTheRoom(bool isTowardEnd) {
        const sandbox::Screen& screen = Phone().CurrentScreen();
        const float width = static_cast<float>(screen.Width), height = static_cast<float>(screen.Height);
        const float left = width * 0.2f, right = width * 0.8f;
        const std::vector<SeenObject> objects = Objects();
        const auto isFree = [&](float share) {
            const Point at{isTowardEnd ? right : left, height * share};
            return std::ranges::none_of(objects, [&](const SeenObject& object) {
                return (object.Item || kControls.contains(object.Name)) && Contains(object.Rect, at);
            });
        };
        constexpr std::array kHeights{0.12f, 0.9f, 0.3f, 0.5f, 0.7f};
        const auto clear = std::ranges::find_if(kHeights, isFree);
        const Point from{isTowardEnd ? right : left, height * (clear == kHeights.end() ? kHeights[0] : *clear)};
        const Point to{isTowardEnd ? left : right, from.Y};
        Phone().Gallery().Touch(0, VELMORA_TOUCH_DOWN, from);
        Phone().Slide(from, to, 12);
        Phone().Step(6);
        Phone().Gallery().Touch(0, VELMORA_TOUCH_UP, to);
        Phone().Step(1);
    }

    /// Where a finger takes hold of a framed object: its middle, or else a point of its inner half that no control
    /// lies over, as a player takes hold of the part of it they see. A control takes touches a little beyond its
    /// edges. The backpack button does not count: the finger on it takes hold of the object under it.
    std::optional<Point> HoldOf(const velmora_rect& frame) const {
        constexpr float kReach = 12;
        const auto isCovered = [&](Point at) {
            return std::ranges::any_of(_shown, [&](const SeenObject& object) {
                const velmora_rect reach{object.Rect.x - kReach, object.Rect.y - kReach, object.Rect.width + 2 * kReach,
                                         object.Rect.height + 2 * kReach};
                return object.Name != "BackpackDrop" && kControls.contains(object.Name) && Contains(reach, at);
            });
        };
        for (const float down : {0.5f, 0.75f, 0.25f})
            for (const float across : {0.5f, 0.25f, 0.75f})
                if (const Point at{frame.x + frame.width * across, frame.y + frame.height * down}; !isCovered(at))
                    return at;
        return std::nullopt;
    }

    static bool Contains(const velmora_rect& rect, Point point) {
        return point.X >= rect.x && point.X <= rect.x + rect.width && point.Y >= rect.y &&
               point.Y <= rect.y + rect.height;
    }

    void AnswerShares() {
        for (; _pendingShares > 0; --_pendingShares)
            Post(sandbox::ShareResultMessage(sandbox::ShareResult::Dismissed));
    }

    /// Whether the last word on the visits, since the last request of the host, was that none is open.
    bool IsIdle() {
        const std::vector<std::string>& messages = Messages();
        for (size_t index = messages.size(); index-- > _lastRequest;) {
            const std::string event = sandbox::EventName(messages[index]);
            if (event == "ExitGallery" || event == "Initial")
                return true;
            if (event == "GalleryReady")
                return false;
        }
        return false;
    }

    bool HasSent(const std::string& event, size_t from) {
        const std::vector<std::string>& messages = Messages();
        return std::any_of(messages.begin() + static_cast<std::ptrdiff_t>(from), messages.end(),
                           [&](const std::string& message) { return sandbox::EventName(message) == event; });
    }

    const SeenObject* LeastTappedShown(std::map<std::string, int>& taps) {
        _shown = Objects();
        const SeenObject* chosen = nullptr;
        for (const char* name : kWaysOut)
            for (const SeenObject& object : _shown)
                if (object.Name == name && IsOnScreen(object) && (!chosen || taps[name] < taps[chosen->Name]))
                    chosen = &object;
        return chosen;
    }

    /// Of the last look at the screen.
    const SeenObject* ShownNow(const std::string& name) {
        const auto shown = std::ranges::find_if(
            _shown, [&](const SeenObject& object) { return object.Name == name && IsOnScreen(object); });
        return shown == _shown.end() ? nullptr : &*shown;
    }

    template <class Names>
    const SeenObject* FirstShown(const Names& names) {
        _shown = Objects();
        for (const char* name : names)
            if (const SeenObject* object = ShownNow(name))
                return object;
        return nullptr;
    }

    /// Steps until `done`, which is asked once a frame; a dead end when that takes more than the patience in game time.
    void WaitWithin(const std::function<bool()>& done, const std::string& what) {
        int frames = 0;
        StepUntil(
            [&] {
                if (++frames > kPatienceFrames)
                    throw std::runtime_error("A dead end: waited " + std::to_string(kPatienceFrames / 60) +
                                             " s of game time in vain for " + what + ".\n" + DescribeSituation() +
                                             DescribeDeadEnd());
                return done();
            },
            what);
    }

    /// Where the ways out and the frames of overlapping objects lie, whether in view or not, and a picture of the
    /// screen: enough to tell a way out that the player missed from one that is not there.
    std::string DescribeDeadEnd() {
        const std::string picture = "monkey-dead-end-seed-" + std::to_string(_seed);
        Screenshot(picture);
        std::string text = "\nWhere they lie (screen " + std::to_string(Phone().CurrentScreen().Width) + 'x' +
                           std::to_string(Phone().CurrentScreen().Height) + "):";
        for (const SeenObject& object : Objects()) {
            if (object.Name != "EditorFrame" && !kControls.contains(object.Name) && !object.Item)
                continue;
            const velmora_rect& rect = object.Rect;
            text += "\n  " + object.Path + (object.Item ? " item " + *object.Item : std::string()) + " at " +
                    std::to_string(int(rect.x)) + ',' + std::to_string(int(rect.y)) + ' ' +
                    std::to_string(int(rect.width)) + 'x' + std::to_string(int(rect.height)) +
                    (IsOnScreen(object) ? "" : " (out of view)");
        }
        return text + "\nThe screen: " + ScreenshotPath(picture).string();
    }

    /// No item twice, and only sneakers of the owner.
    void ExpectSoundGalleries() {
        std::map<std::string, std::string> sneakerOwners;
        for (const char* owner : kPlayers) {
            const engine::Json sneakers = engine::Json::Parse(Backend().StoredOf("sneaker", owner));
            for (const engine::Json& sneaker : sneakers.Items())
                sneakerOwners[sneaker["id"].AsText()] = owner;
        }
        for (const char* owner : kPlayers) {
            const engine::Json galleries = engine::Json::Parse(Backend().StoredOf("gallery", owner));
            for (const engine::Json& gallery : galleries.Items()) {
                std::set<std::string> ids;
                for (const engine::Json& item : gallery["items"].Items()) {
                    const std::string id = item["itemId"].AsText();
                    EXPECT_TRUE(ids.insert(id).second) << gallery["id"].AsText() << " holds " << id << " twice\n"
                                                       << Where();
                    const auto sneaker = sneakerOwners.find(id);
                    if (sneaker != sneakerOwners.end() || (item["type"].IsText() && item["type"].AsText() == "SNEAKER"))
                        EXPECT_TRUE(sneaker != sneakerOwners.end() && sneaker->second == owner)
                            << gallery["id"].AsText() << " of " << owner << " holds the sneaker " << id << " of "
                            << (sneaker == sneakerOwners.end() ? std::string("nobody") : sneaker->second) << '\n'
                            << Where();
                }
            }
        }
    }

    static inline MonkeyTest* current = nullptr;

    uint64_t _seed = 0;
    int64_t _events = 0, _index = 0;
    bool _isTraced = false;
    std::mt19937_64 _random;
    std::deque<std::string> _recent;

    std::string _user = "mika";
    std::array<Finger, 3> _fingers{};
    bool _isPaused = false, _isJunkPosted = false, _isTokenRefused = false;
    /// Until this event, errors may still come of a token that was refused.
    int64_t _refusalsAnsweredBy = -1;
    std::vector<Slowness> _slow;
    int _pendingShares = 0;
    size_t _seenMessages = 0, _lastRequest = 0;
    std::vector<SeenObject> _shown;

    bool _isPreviewEpoch = false, _hasEditedSinceProbe = false;
    int _writesAtEpochStart = 0;

    /// Since the last request of a visit, the host has signed in another player while that visit was open.
    bool _isVisitOfAnother = false;
    /// A visit has been asked for and has not ended; another request waits for its end.
    bool _isVisitUnderWay = false, _isRequestWaiting = false;
    bool _isBelongingReported = false;
    /// The event at which errors were last excused: a refused token, or a visit of another player.
    int64_t _lastExcuseAt = -1;
    /// The position among the backend's requests at which the latest request for a visit was made.
    size_t _visitRequestsFrom = 0;
    /// The balances that the wallet may show: "0" before they have come, the host's since the player signed in, and
    /// those of the backend's record of the player.
    std::set<std::string> _balances{"0"};
    Rule* _heldPastVisit = nullptr;
    int64_t _heldSince = 0;
    std::string _heldPastVisitPattern;
    bool _isSignedInDuringVisit = false;
    WallClock::time_point _heldPastVisitSince;
    int64_t _timeOutsExcusedUntil = -1;
    std::optional<AfterExit> _afterExit;
    /// The latest visit that the host asked for; none after junk that may have passed for a request.
    std::optional<AskedVisit> _asked;
    std::vector<Replaced> _replaced;
    size_t _seenRefusals = 0;

    int _probes = 0, _visitsOpened = 0, _saves = 0, _shares = 0, _chatMessages = 0, _playerChanges = 0, _holds = 0,
        _heldPastVisits = 0, _backpackLooks = 0, _replacements = 0;
};

TEST_F(MonkeyTest, FindsNoFaultNoDeadEndNoPreviewWriteAndNoItemTwice) {
    Run();
}

} // namespace
} // namespace velmora
