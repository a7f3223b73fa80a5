#pragma once

#include <string>
#include <vector>

namespace velmora {

/// The font files that a host would offer.
inline std::vector<std::string> TestFallbackFonts() {
    const std::string noto = "/usr/share/fonts/truetype/noto/Noto";
    return {noto + "ColorEmoji.ttf",
            noto + "SansArabic-Regular.ttf",
            noto + "SansHebrew-Regular.ttf",
            noto + "SansThai-Regular.ttf",
            noto + "SansDevanagari-Regular.ttf",
            "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"};
}

} // namespace velmora
