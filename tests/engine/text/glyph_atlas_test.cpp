/*
 * Floods a glyph atlas with large glyphs within one frame while looking up one small glyph again
 * and again, to show that the atlas evicts old textures but neither the one in constant use nor,
 * before the next frame, those already handed out.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/text/text_resources.h"
#include "support/engine_test.h"

#include <gtest/gtest.h>

namespace velmora::engine {
namespace {

using GlyphAtlasTest = EngineTest;

TEST_F(GlyphAtlasTest, StaysBoundedAndKeepsWhatIsInUse) {
    FontSet fonts = OpenFonts({});
    GlyphAtlas atlas;
    const size_t texturesBefore = Texture::Alive().Count;
    const GlyphKey everyFrame{&fonts.Primary(false), 2, 30 * 4};
    const uint64_t stamp = atlas.Find(everyFrame).Texture->Stamp();
    const Texture* kept = atlas.Find(everyFrame).Texture;
    EXPECT_EQ(kept->Stamp(), stamp) << "a known glyph is not written again";

    std::vector<const Texture*> drawn;
    for (uint32_t glyph = 2; glyph < 600; ++glyph) {
        drawn.push_back(atlas.Find({&fonts.Primary(true), glyph, 256 * 4}).Texture);
        EXPECT_EQ(atlas.Find(everyFrame).Texture, kept);
    }
    EXPECT_EQ(atlas.TextureCount(), 4u);
    EXPECT_LT(atlas.GlyphCount(), 300u);
    for (const Texture* texture : drawn)
        EXPECT_TRUE(!texture || texture->Width() > 0) << "this frame's textures must live until it is drawn";

    // Evicted textures are released here and not earlier, since draws of the past frame may point
    // to them. What remains are the atlas's own four.
    atlas.BeginFrame(1);
    EXPECT_EQ(Texture::Alive().Count, texturesBefore + 4);
}

} // namespace
} // namespace velmora::engine
