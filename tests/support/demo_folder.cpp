/*
 * Answers with the path that VELMORA_DEMO_FOLDER gives at build time.
 */
#include "support/demo_folder.h"

namespace velmora::test {

std::filesystem::path DemoFolder() {
    return VELMORA_DEMO_FOLDER;
}

} // namespace velmora::test
