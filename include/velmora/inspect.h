/* A look inside the module, for scripts and tests. The rules of gallery.h apply; nothing here changes the module. */
#ifndef VELMORA_INSPECT_H
#define VELMORA_INSPECT_H

#include "velmora/gallery.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct velmora_object {
    uint32_t size;
    const char* name;
    /* The names from the top of its scene down to it, joined by "/". */
    const char* path;
    /* May lie off the screen. */
    velmora_rect rect;
    /* Null unless it shows text. */
    const char* text;
    /* Null unless it is a gallery item; then the item's id. */
    const char* item;
} velmora_object;

/* Calls `visit` for each active object that is drawn or takes touches, parents before their children. An object of the
   interface that lies wholly beneath an opaque panel drawn after it, such as a full-screen overlay, is left out. */
VELMORA_API velmora_status velmora_inspect(velmora_gallery* gallery,
                                           void (*visit)(void* user, const velmora_object* object), void* user);

typedef struct velmora_stats {
    uint32_t size;
    /* Alive now. */
    uint32_t objects, textures, tasks, tweens, transfers;
    uint64_t texture_bytes;
    /* Of the last frame that was drawn. */
    uint64_t draw_calls;
    uint64_t frames_drawn;
} velmora_stats;

/* Fills `stats`, whose `size` the caller has set. */
VELMORA_API velmora_status velmora_read_stats(velmora_gallery* gallery, velmora_stats* stats);

#ifdef __cplusplus
}
#endif

#endif
