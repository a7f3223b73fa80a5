/*
 * Wraps the gallery's C interface in a class: calls go down through Check, which turns a refused
 * one into an exception, and callbacks come back through a user pointer to the Module. The
 * callbacks store what the gallery asks for, such as messages, the keyboard and the frame rate,
 * for the host to pick up later. Construction gathers fonts, options and callbacks into one config
 * and creates the gallery; destruction ends it. Since the gallery keeps the object's address as
 * its user pointer, a Module must stay where it was built.
 */
#include "host/module.h"

#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>
#include <string_view>

namespace velmora::sandbox {
namespace {

// Candidates only: the constructor passes on those that exist on this machine, in this order.
constexpr std::array kFallbackFonts{
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf",
};

void Check(velmora_status status) {
    if (status != VELMORA_OK)
        throw std::runtime_error(velmora_last_error());
}

Module& Self(void* user) {
    return *static_cast<Module*>(user);
}

// Here and in the other C structures, `size` carries the size of the structure as this host was
// compiled.
velmora_screen Describe(const Screen& screen) {
    return {
        .size = sizeof(velmora_screen), .width = screen.Width, .height = screen.Height, .safe_area = screen.SafeArea};
}

// A desktop has no key store to keep the key in, so it lasts as long as the process.
bool ReadStorageKey(void*, uint8_t* key) {
    // Filled once, on the first call, even if several threads arrive together; later calls, for
    // any Module in the process, copy the same bytes. `key` must have room for
    // VELMORA_STORAGE_KEY_SIZE bytes.
    static const auto secret = [] {
        std::array<uint8_t, VELMORA_STORAGE_KEY_SIZE> bytes;
        std::random_device random;
        std::ranges::generate(bytes, [&] { return static_cast<uint8_t>(random()); });
        return bytes;
    }();
    std::ranges::copy(secret, key);
    return true;
}

// Knows a single setting and answers false for other names, although `value` is written in either
// case. On Android, 1 under this name means that the screen turns with the phone.
bool ReadSystemSetting(void*, const char* name, int32_t* value) {
    *value = 1;
    return std::string_view(name) == "accelerometer_rotation";
}

// Keeps null apart from an empty text; building a std::string from null would be undefined.
std::optional<std::string> OptionalText(const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}

} // namespace

// The options move into the member before the config is made, because the config points into their
// strings and the callbacks read them later. The other members have their initial values by then
// too, so a callback finds them ready.
Module::Module(ModuleOptions options, const Screen& screen) : _options(std::move(options)) {
    std::vector<const char*> fonts;
    std::ranges::copy_if(kFallbackFonts, std::back_inserter(fonts),
                         [](const char* path) { return std::filesystem::exists(path); });
    // The lambdas capture nothing, as they must to become C function pointers, and reach the
    // object through `user`. A keyboard counts as visible as soon as it is wanted, provided that
    // the options have a soft one. A frame rate of 0 or less is kept as 1, so FrameRate() is at
    // least 1.
    velmora_config config{
        .size = sizeof(velmora_config),
        .data_folder = _options.DataFolder.c_str(),
        .application_version = velmora_version(),
        .chat_url = _options.ChatUrl.c_str(),
        .fallback_fonts = fonts.data(),
        .fallback_font_count = static_cast<uint32_t>(fonts.size()),
        .user = this,
        .on_message = [](void* user, const char* text) { Self(user)._messages.emplace_back(text); },
        .show_keyboard = [](void* user, bool show) { Self(user)._wantsKeyboard = show; },
        .is_keyboard_visible =
            [](void* user) { return Self(user)._options.HasSoftKeyboard && Self(user)._wantsKeyboard; },
        .read_system_setting = ReadSystemSetting,
        .on_frame_rate = [](void* user, int32_t rate) { Self(user)._frameRate = std::max(rate, 1); },
        .read_storage_key = ReadStorageKey,
    };
    // Set only when there is someone to call: an empty std::function would throw when the first
    // line arrives.
    if (_options.Log)
        config.on_log = [](void* user, velmora_log_level level, const char* line) {
            Self(user)._options.Log(level, line);
        };
    const velmora_screen surface = Describe(screen);
    Check(velmora_create(&config, &surface, &_gallery));
}

Module::~Module() {
    velmora_destroy(_gallery);
}

// The text goes over as a C string, so it ends at the first zero byte.
void Module::Post(const std::string& text) {
    Check(velmora_post_message(_gallery, text.c_str()));
}

bool Module::Frame(double seconds) {
    bool drew = false;
    Check(velmora_frame(_gallery, seconds, &drew));
    return drew;
}

void Module::Advance(double seconds) {
    Check(velmora_advance(_gallery, seconds));
}

void Module::Redraw() {
    Check(velmora_redraw(_gallery));
}

void Module::Resize(const Screen& screen) {
    const velmora_screen surface = Describe(screen);
    Check(velmora_resize(_gallery, &surface));
}

void Module::Touch(int finger, velmora_touch_phase phase, Point at) {
    Check(velmora_touch(_gallery, finger, phase, at.X, at.Y));
}

void Module::Type(const std::string& text) {
    Check(velmora_type_text(_gallery, text.c_str()));
}

void Module::Press(velmora_key key) {
    Check(velmora_press_key(_gallery, key));
}

void Module::SetPaused(bool paused) {
    Check(velmora_set_paused(_gallery, paused));
}

void Module::SurfaceLost() {
    Check(velmora_surface_lost(_gallery));
}

std::vector<SeenObject> Module::Inspect() const {
    std::vector<SeenObject> objects;
    // Here `user` is the vector rather than the Module, so Self must not be used. The texts are
    // copied into the SeenObject, which therefore does not depend on the gallery's pointers after
    // the call.
    const auto add = [](void* user, const velmora_object* object) {
        static_cast<std::vector<SeenObject>*>(user)->push_back(
            {object->name, object->path, object->rect, OptionalText(object->text), OptionalText(object->item)});
    };
    Check(velmora_inspect(_gallery, add, &objects));
    return objects;
}

velmora_stats Module::Stats() const {
    velmora_stats stats{.size = sizeof(velmora_stats)};
    Check(velmora_read_stats(_gallery, &stats));
    return stats;
}

} // namespace velmora::sandbox
