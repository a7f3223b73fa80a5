/*
 * Plays one scripted visit on the headless phone and saves a numberless, named PNG at each stop.
 * Small lambdas carry the work: stepUntil drives frames, settle waits for animations by letting
 * frames pass, and photograph and tapIfShown build on both. The steps depend on each other, since
 * each tap looks for a control that the step before has brought up.
 */
#include "host/tour.h"

#include "host/app.h"
#include "host/headless_phone.h"

#include <iostream>

namespace velmora::sandbox {

void MakeTour(HeadlessPhone& phone, App& app, const std::filesystem::path& folder) {
    // The app is updated before each test, because the gallery opens and closes only if the app
    // gets its turn between frames. The wait ends after 30 seconds at the latest.
    const auto stepUntil = [&](const std::function<bool()>& done) {
        const auto answerThenTest = [&] {
            app.Update();
            return done();
        };
        return phone.StepUntil(answerThenTest, std::chrono::seconds(30));
    };
    const auto settle = [&] {
        int frames = 0;
        // Counts tests, not time: at a frame rate of 30 the 61st test ends the wait.
        stepUntil([&] { return ++frames > 2 * HeadlessPhone::kFrameRate; });
    };
    const auto photograph = [&](const std::string& name) {
        settle();
        const auto path = std::filesystem::absolute(folder / (name + ".png"));
        phone.Screenshot(path);
        std::cout << "Wrote " << path.string() << std::endl;
    };
    const auto tapIfShown = [&](const char* name) {
        const auto control = phone.Find(name);
        if (control) {
            phone.Tap(control->Center());
            settle();
        }
        return control.has_value();
    };

    std::filesystem::create_directories(folder);
    if (!stepUntil([&] { return app.IsGalleryShown(); })) {
        photograph("no-gallery");
        throw std::runtime_error("the gallery did not open");
    }
    settle();
    tapIfShown("IntroductionClose");
    tapIfShown("GuidesClose");
    photograph("room");

    const Screen screen = phone.CurrentScreen();
    // On a screen of 1000 by 2000 the finger slides from (800, 600) to (400, 600).
    const Point from{screen.Width * 0.8f, screen.Height * 0.3f}, to{screen.Width * 0.4f, from.Y};
    phone.Gallery().Touch(0, VELMORA_TOUCH_DOWN, from);
    phone.Slide(from, to, 30);
    phone.Gallery().Touch(0, VELMORA_TOUCH_UP, to);
    photograph("room-further");

    if (tapIfShown("EditorInventory")) {
        photograph("backpack");
        tapIfShown("BackpackClose");
    }

    phone.Resize({screen.Height, screen.Width});
    photograph("turned");
    phone.Resize(screen);
    settle();

    photograph("turned-back");
    // The app answers at once, and prints where the picture is.
    tapIfShown("EditorShare");

    // Back leads out directly from the preview; from the editor it may first ask, and then the
    // changes are discarded. If neither way works, the tour ends quietly with the pictures it has.
    bool hasLeft = tapIfShown("PreviewBack");
    if (!hasLeft && tapIfShown("EditorBack")) {
        photograph("leaving");
        hasLeft = tapIfShown("ExitDiscard");
    }
    if (!hasLeft || !stepUntil([&] { return app.IsGalleryShown(); }))
        return;
    settle();
    photograph("next-visit");

    // A sneaker wholly on the screen, so that the tap cannot miss it.
    for (const SeenObject& sneaker : phone.FindAll("Sneaker")) {
        const velmora_rect& rect = sneaker.Rect;
        // On a screen 1000 wide, a sneaker at x 900 with width 200 ends at 1100 and is passed
        // over.
        if (rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= screen.Width &&
            rect.y + rect.height <= screen.Height) {
            phone.Tap(sneaker.Center());
            photograph("card");
            tapIfShown("ItemCardClose");
            break;
        }
    }
}

} // namespace velmora::sandbox
