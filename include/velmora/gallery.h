/* The Velmora gallery module: a room of sneakers that an app embeds.
 *
 * The host owns the thread, the OpenGL ES 3.0 context and the clock. Except for velmora_post_message,
 * velmora_last_error and velmora_version, every function is called on the thread that called velmora_create, and
 * never from inside a callback. The context must be current for velmora_create, velmora_frame, velmora_advance,
 * velmora_redraw and velmora_destroy.
 *
 *     velmora_config config = {sizeof config};
 *     config.data_folder = "/data/gallery";
 *     config.on_message = on_message;
 *     velmora_screen screen = {sizeof screen, 1280, 720};
 *     velmora_gallery* gallery;
 *     if (velmora_create(&config, &screen, &gallery) != VELMORA_OK)
 *         fail(velmora_last_error());
 *     while (running) {
 *         bool drew;
 *         velmora_frame(gallery, seconds_since_last_frame(), &drew);
 *         if (drew)
 *             swap_buffers();
 *     }
 *     velmora_destroy(gallery);
 *
 * Texts are UTF-8 and end in a zero byte. The module copies what it is given; what it passes to a callback is valid
 * during that call only. Positions are pixels from the top-left corner of the surface. A struct starts with its own
 * size so that later versions can add members: zero it, then set `size` to its sizeof.
 */
#ifndef VELMORA_GALLERY_H
#define VELMORA_GALLERY_H

#include <stdbool.h>
#include <stdint.h>

#define VELMORA_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* The module. The handle is valid from velmora_create to velmora_destroy. */
typedef struct velmora_gallery velmora_gallery;

/* Enumerations travel as 32-bit integers, whose size does not depend on the compiler. */
typedef int32_t velmora_status;
enum {
    VELMORA_OK = 0,
    VELMORA_INVALID_ARGUMENT = 1,
    /* A second module, a destroyed one, another thread, or a call from inside a callback. */
    VELMORA_INVALID_STATE = 2,
    VELMORA_FAILED = 3
};

typedef int32_t velmora_log_level;
enum { VELMORA_LOG_INFO = 0, VELMORA_LOG_WARNING = 1, VELMORA_LOG_ERROR = 2 };

typedef int32_t velmora_orientation;
enum {
    /* In velmora_screen: follows the shape of the surface. In on_orientation: the screen may turn freely. */
    VELMORA_ORIENTATION_AUTOMATIC = 0,
    VELMORA_ORIENTATION_PORTRAIT = 1,
    VELMORA_ORIENTATION_PORTRAIT_UPSIDE_DOWN = 2,
    VELMORA_ORIENTATION_LANDSCAPE_LEFT = 3,
    VELMORA_ORIENTATION_LANDSCAPE_RIGHT = 4,
    /* These two describe a device only, never its screen. */
    VELMORA_ORIENTATION_FACE_UP = 5,
    VELMORA_ORIENTATION_FACE_DOWN = 6
};

typedef int32_t velmora_touch_phase;
enum { VELMORA_TOUCH_DOWN = 0, VELMORA_TOUCH_MOVE = 1, VELMORA_TOUCH_UP = 2, VELMORA_TOUCH_CANCEL = 3 };

typedef int32_t velmora_key;
enum {
    VELMORA_KEY_ENTER = 0,
    VELMORA_KEY_BACKSPACE = 1,
    VELMORA_KEY_DELETE = 2,
    VELMORA_KEY_LEFT = 3,
    VELMORA_KEY_RIGHT = 4,
    VELMORA_KEY_HOME = 5,
    VELMORA_KEY_END = 6,
    VELMORA_KEY_ESCAPE = 7,
    VELMORA_KEY_LEFT_SHIFT = 8,
    VELMORA_KEY_LEFT_CONTROL = 9
};

enum { VELMORA_STORAGE_KEY_SIZE = 32 };

typedef struct velmora_rect {
    float x, y, width, height;
} velmora_rect;

typedef struct velmora_screen {
    uint32_t size;
    /* The surface in pixels, each side from 1 to 16384. */
    int32_t width, height;
    /* Pixels per 1/160 inch, by which gestures measure distances. 0 stands for 1. */
    float density;
    /* What no notch or system bar covers. Empty stands for the whole surface. */
    velmora_rect safe_area;
    /* How the picture is turned, and how the device is held; they differ while rotation is locked. */
    velmora_orientation orientation, device_orientation;
} velmora_screen;

typedef struct velmora_config {
    uint32_t size;
    /* Required: where the module keeps its files. It is made when missing. */
    const char* data_folder;
    const char* application_version;
    /* The address of the chat service. */
    const char* chat_url;
    /* Font files for what the built-in font lacks (emoji, CJK, Arabic...), tried in this order. */
    const char* const* fallback_fonts;
    uint32_t fallback_font_count;

    /* Every callback is optional, receives `user` and comes on the module's thread. */
    void* user;
    /* A JSON text for the host. */
    void (*on_message)(void* user, const char* text);
    /* Without it the log goes to standard error. */
    void (*on_log)(void* user, velmora_log_level level, const char* line);
    /* Shows or hides the soft keyboard, without an input line of its own. */
    void (*show_keyboard)(void* user, bool show);
    bool (*is_keyboard_visible)(void* user);
    /* Reads a system setting such as "accelerometer_rotation"; false when there is none. */
    bool (*read_system_setting)(void* user, const char* name, int32_t* value);
    /* How often the module would like velmora_frame to be called. */
    void (*on_frame_rate)(void* user, int32_t frames_per_second);
    /* How the module would like the screen to be turned. The host answers with velmora_resize. */
    void (*on_orientation)(void* user, velmora_orientation orientation);
    /* Writes the VELMORA_STORAGE_KEY_SIZE bytes that encrypt protected files. Without them none is written. */
    bool (*read_storage_key)(void* user, uint8_t* key);
} velmora_config;

/* The module's version, such as "1.2.0". */
VELMORA_API const char* velmora_version(void);

/* Why this thread's latest failed call failed; valid until its next one. Never null. */
VELMORA_API const char* velmora_last_error(void);

/* Starts the module on a surface. Only one exists at a time; after velmora_destroy another can be created. */
VELMORA_API velmora_status velmora_create(const velmora_config* config, const velmora_screen* screen,
                                          velmora_gallery** gallery);

/* Quits and frees everything. No callback comes after it returns. Null is allowed. */
VELMORA_API velmora_status velmora_destroy(velmora_gallery* gallery);

/* Queues a JSON text for the next frame. Callable from any thread, and from inside a callback. */
VELMORA_API velmora_status velmora_post_message(velmora_gallery* gallery, const char* text);

/* Runs one frame, and draws into the bound framebuffer if the picture changed. `drew` may be null; when it comes back
 * false the framebuffer is untouched and there is nothing to present. */
VELMORA_API velmora_status velmora_frame(velmora_gallery* gallery, double seconds, bool* drew);

/* Runs one frame without drawing the screen. */
VELMORA_API velmora_status velmora_advance(velmora_gallery* gallery, double seconds);

/* Draws the current picture, changed or not, without running a frame. */
VELMORA_API velmora_status velmora_redraw(velmora_gallery* gallery);

/* Reports a new size, density, safe area or orientation. A new size cancels the touches under way. */
VELMORA_API velmora_status velmora_resize(velmora_gallery* gallery, const velmora_screen* screen);

/* Touches, text and keys are queued and reach the module in order in the next frame. `finger` is any number that
 * stays the same from a finger's down to its up or cancel. */
VELMORA_API velmora_status velmora_touch(velmora_gallery* gallery, int32_t finger, velmora_touch_phase phase, float x,
                                         float y);
VELMORA_API velmora_status velmora_type_text(velmora_gallery* gallery, const char* text);
VELMORA_API velmora_status velmora_press_key(velmora_gallery* gallery, velmora_key key);

/* The app goes to the background or comes back. Pausing cancels the touches under way, and what has to outlast the
 * process is written before the call returns. */
VELMORA_API velmora_status velmora_set_paused(velmora_gallery* gallery, bool paused);

/* The context is gone, and all that the module kept in it. Makes no OpenGL call. The next frame, in a new context,
 * shows the same picture. */
VELMORA_API velmora_status velmora_surface_lost(velmora_gallery* gallery);

#ifdef __cplusplus
}
#endif

#endif
