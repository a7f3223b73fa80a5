/*
 * Holds the current screen and the flag that asks for a drawn frame. The flag starts set, so the
 * first frame is drawn without a request.
 */
#include "engine/base/screen.h"

#include "engine/base/global.h"
#include "engine/base/platform.h"

namespace velmora::engine {
namespace {

struct Display {
    Screen Current;
    bool PictureChanged = true;
};

} // namespace

const Screen& CurrentScreen() {
    return Global<Display>().Current;
}

void SetScreen(const Screen& screen) {
    // The new state is stored before anything is raised, so listeners already read it through
    // `CurrentScreen`.
    if (std::exchange(Global<Display>().Current, screen) == screen)
        return;
    MarkPictureChanged();
    HostEvents().ScreenChangedEvent.RaiseGuarded();
}

void MarkPictureChanged() {
    Global<Display>().PictureChanged = true;
}

bool TakePictureChanged() {
    return std::exchange(Global<Display>().PictureChanged, false);
}

} // namespace velmora::engine
