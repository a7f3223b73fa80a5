/*
 * Runs the build of the demo content from the command line: catalogue, seed, pictures, then the
 * seed file. It returns 2 for wrong usage and 1 for a failure.
 */
#include "seed.h"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace velmora::demo;
    if (argc != 6) {
        std::fputs("usage: velmora-demo-builder DEMO_FOLDER MODULE_ART_FOLDER RSVG_CONVERT WORK_FOLDER SEED_FOLDER\n",
                   stderr);
        return 2;
    }
    try {
        const Path source = argv[1];
        const Path output = argv[5];
        Studio studio({.DemoArt = source / "art", .ModuleArt = argv[2], .Work = argv[4], .Output = output / "pictures"},
                      argv[3]);
        // The catalogue is a temporary that lives until MakeSeed returns, so the seed text must
        // not refer to it.
        const std::string seed = MakeSeed(source, Catalogue::Read(source, studio), studio);
        studio.Render();
        // Written last: it tells the build that the folder is complete.
        WriteFile(output / "seed.json", seed);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "demo content: %s\n", error.what());
        return 1;
    }
}
