/* The smallest host: runs the module for a second on a surface that nobody sees.  Usage: velmora-example DATA_FOLDER */
#include <velmora/gallery.h>
#include <velmora/inspect.h>

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdio.h>
#include <stdlib.h>

/* Creates an offscreen OpenGL ES context, then drives the module through its C interface: create,
   sixty frames, statistics, destroy. Calls that return a status go through check, which prints the
   last error and ends the program. The context must be current before the module is created and
   stay so while frames are drawn. */
enum { WIDTH = 640, HEIGHT = 360 };

static void check(velmora_status status) {
    if (status != VELMORA_OK) {
        fprintf(stderr, "%s\n", velmora_last_error());
        exit(EXIT_FAILURE);
    }
}

/* An app answers "Initial" with its token and a gallery request, through velmora_post_message. */
static void on_message(void* user, const char* text) {
    /* The user pointer is the stdout that main put into the config. */
    fprintf(user, "The module says %s\n", text);
}

/* An app has this context already, for its view. */
static bool make_context(EGLDisplay display) {
    const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_NONE};
    const EGLint size[] = {EGL_WIDTH, WIDTH, EGL_HEIGHT, HEIGHT, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLConfig config;
    EGLint count;
    /* With no matching config eglChooseConfig still succeeds, so the count needs its own test. */
    if (!eglInitialize(display, NULL, NULL) || !eglChooseConfig(display, wanted, &config, 1, &count) || count == 0)
        return false;
    EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    return eglMakeCurrent(display, surface, surface, eglCreateContext(display, config, EGL_NO_CONTEXT, version));
}

int main(int argc, char** argv) {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, NULL);
    /* The argument count is tested first, so a wrong call never sets up EGL. */
    if (argc != 2 || !make_context(display)) {
        fprintf(stderr, "A data folder and OpenGL ES 3.0 are required.\n");
        return EXIT_FAILURE;
    }

    velmora_config config = {.size = sizeof config, .data_folder = argv[1], .user = stdout, .on_message = on_message};
    velmora_screen screen = {.size = sizeof screen, .width = WIDTH, .height = HEIGHT};
    velmora_gallery* gallery;
    check(velmora_create(&config, &screen, &gallery));

    /* Each frame advances the module by 1/60 second, sixty make one second, however long the loop
       really takes. */
    for (int frame = 0; frame < 60; ++frame) {
        bool drew;
        check(velmora_frame(gallery, 1.0 / 60, &drew));
        /* A frame that drew nothing leaves nothing new to present. */
        if (drew)
            eglSwapBuffers(display, eglGetCurrentSurface(EGL_DRAW));
    }

    /* The statistics are read while the gallery still exists, as the exit status depends on them. */
    velmora_stats stats = {.size = sizeof stats};
    check(velmora_read_stats(gallery, &stats));
    printf("Velmora %s drew %d of 60 frames.\n", velmora_version(), (int)stats.frames_drawn);
    check(velmora_destroy(gallery));
    return stats.frames_drawn > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
