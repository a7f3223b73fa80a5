/*
 * Collects the fonts that all texts share: two packed font files, then the host's fallback files
 * in the order the host lists them.
 */
#include "engine/text/text_resources.h"

#include "engine/base/platform.h"
#include "engine/serial/assets.h"

namespace velmora::engine {

TextResources::TextResources() : Fonts(OpenFonts(Host().FallbackFonts)) {}

FontSet OpenFonts(const std::vector<std::string>& fallbackFiles) {
    return {AssetFile("fonts/Inter-Regular.otf"),
            AssetFile("fonts/Inter-SemiBold.otf"),
            {fallbackFiles.begin(), fallbackFiles.end()}};
}

} // namespace velmora::engine
