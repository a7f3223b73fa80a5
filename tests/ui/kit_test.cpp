/*
 * Clones a template, puts one icon view per PNG file into it, selects its input field and takes a
 * screenshot at two screen heights. Apart from a colour check on one button and a square check on
 * the icons, the result is left for a person to look at.
 */
#include "engine/base/platform.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/scene/templates.h"
#include "engine/serial/assets.h"
#include "support/render_test.h"
#include "support/test_fonts.h"

namespace velmora {
namespace {

using KitTest = RenderTest;

/// Also leaves the pictures that show the whole kit to whoever changes it.
TEST_F(KitTest, EveryIconAndSharedViewDraws) {
    engine::Host().FallbackFonts = TestFallbackFonts();
    engine::SceneObject& sheet = engine::LoadTemplate("kit_sheet").Clone();
    engine::Transform& icons = engine::SceneObject::Find("Icons")->Transform();
    for (const std::string& file : engine::AssetFileNames("art/icons/")) {
        if (!file.ends_with(".png"))
            continue;
        // Cuts at the last dot, so a name such as "a.b.png" loads as "a.b".
        const engine::SpritePtr icon = engine::Sprite::Load(file.substr(0, file.rfind('.')));
        EXPECT_EQ(icon->Rect().Width, icon->Rect().Height) << file;
        engine::Instantiate<engine::Image>("views/common/icon", &icons)->SetSprite(icon);
    }
    sheet.GetComponentInChildren<engine::InputField>()->Select();

    for (const int height : {720, 1080}) {
        // The integer division is exact for both heights: 720 gives 1280 and 1080 gives 1920.
        SetScreenSize(height * 16 / 9, height);
        Step();
        const engine::Rect button = engine::SceneObject::Find("Save")->RectTransform().WorldRect();
        EXPECT_THAT(PixelAt(static_cast<int>(button.X) + 12, static_cast<int>(button.Center().y)),
                    IsColor(255, 90, 54));
        Screenshot("kit_" + std::to_string(height));
    }
}

} // namespace
} // namespace velmora
