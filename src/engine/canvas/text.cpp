/*
 * Shapes, measures and draws a text, keeping each result until something it rests on changes.
 * `Shaped` processes the string once per text; `LaidOut` and the two measurements build on it, and
 * the layout and the height are remembered for one box or width. `SetText` drops them all and
 * marks the layout dirty. `Draw` takes the layout for the painter's area and chooses the scale at
 * which glyphs are rastered.
 */
#include "engine/canvas/text.h"

#include "engine/async/frame_loop.h"
#include "engine/base/global.h"
#include "engine/base/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/serial/assets.h"
#include "engine/text/text_painter.h"
#include "engine/text/text_resources.h"

#include <cmath>

namespace velmora::engine {
namespace {

SpritePtr FindInlineSprite(const std::string& name) {
    const std::string key = "art/inline/" + name;
    return FindAssetFile(key + ".png") ? Sprite::Load(key) : nullptr;
}

bool IsNear(float scale, float other) {
    return std::abs(scale - other) <= scale * 1e-4f;
}

/// The pixels per unit of the outermost canvas: the scale at which things come to rest.
float RestingScale(const Transform& start) {
    // Each canvas on the way up replaces the one before, so the outermost wins; with none the
    // scale is 1.
    float scale = 1;
    for (const Transform* transform = &start; transform; transform = transform->Parent())
        if (const auto canvas = transform->Owner().GetComponent<Canvas>())
            scale = canvas->ScaleFactor();
    return scale;
}

} // namespace

VELMORA_COMPONENT(Text);

void Text::Describe(Fields& f) {
    Graphic::Describe(f);
    f("text", _text)("markup", _markup)("bold", _bold)("size", _format.Size)("minSize", _format.MinSize);
    f("lineHeight", _format.LineHeight)("align", _format.Align)("verticalAlign", _format.VerticalAlign);
    f("wrap", _format.Wrap)("overflow", _format.Overflow);
}

void Text::SetText(std::string text) {
    if (ChangeLook(_text, std::move(text))) {
        _shaped.reset();
        Rearrange();
    }
}

void Text::OnEnable() {
    Graphic::OnEnable();
    MarkLayoutDirty(Owner());
}

void Text::OnDisable() {
    Graphic::OnDisable();
    MarkLayoutDirty(Owner());
}

// `LaidOut` compares only the box, so a new text in the same box would go unnoticed if the layout
// were not dropped here.
void Text::Rearrange() {
    _layout.reset();
    _preferredWidth.reset();
    _preferredBox.reset();
    MarkLayoutDirty(Owner());
}

const ShapedText& Text::Shaped() {
    if (!_shaped) {
        _shaped = Shape(_markup ? StyledText::FromMarkup(_text) : StyledText::FromPlain(_text),
                        Global<TextResources>().Fonts, _bold);
        // A sprite that is not found stays in the list as null, so that places match the names in
        // `Sprites`.
        _sprites.clear();
        for (const std::string& name : _shaped->Source.Sprites)
            _sprites.push_back(FindInlineSprite(name));
    }
    return *_shaped;
}

const TextLayout& Text::LaidOut(const Rect& box) {
    if (!_layout || box != _layoutBox)
        _layout.emplace(Shaped(), _format, _layoutBox = box);
    return *_layout;
}

LayoutSize Text::MeasureWidth() {
    if (!_preferredWidth)
        _preferredWidth = TextLayout::Measure(Shaped(), _format).x;
    return {.Min = 0, .Preferred = *_preferredWidth};
}

LayoutSize Text::MeasureHeight(float width) {
    // Only the last width is kept, so asking for two in turn measures each time.
    if (!_preferredBox || _preferredBox->x != width)
        _preferredBox = Vector2(width, TextLayout::Measure(Shaped(), _format, width).y);
    return {.Min = 0, .Preferred = _preferredBox->y};
}

Vector2 Text::CaretPosition(size_t index) {
    const TextLayout& layout = LaidOut(RectTransform().Rect());
    return layout.CaretPosition(Shaped(), index) + Vector2(0, TextLayout::CapitalHeight * layout.FontSize() / 2);
}

size_t Text::CaretIndexAt(Vector2 point) {
    return LaidOut(RectTransform().Rect()).CaretIndexAt(Shaped(), point);
}

std::optional<std::string> Text::ShownText() const {
    return _markup ? StyledText::FromMarkup(_text).Plain() : _text;
}

float Text::ChooseRasterScale(const Affine& toPixels) {
    const float scale = std::max(glm::length(toPixels.AxisX), glm::length(toPixels.AxisY));
    const float before = std::exchange(_drawnScale, scale);
    // The first picture, and one whose scale is close to the last one's, uses its exact scale.
    if (before == 0 || IsNear(scale, before))
        return scale;
    const float resting = RestingScale(Transform());
    if (IsNear(scale, resting))
        return scale;
    // While the scale moves, the resting size and its halves serve, or every frame would fill the atlas with glyphs of
    // its own. One more picture finds out whether it has stopped.
    MarkPictureChanged();
    constexpr float allowedMagnification = 1.2f;
    // Rounds up in powers of two, so that glyphs are enlarged by at most 1.2. At a resting scale
    // of 2, a scale of 2.2 uses 2 and one of 3 uses 4.
    return resting * std::exp2(std::ceil(std::log2(scale / resting / allowedMagnification)));
}

void Text::Draw(const Painter& painter) {
    const engine::Color tint = Color() * painter.Tint;
    // With nothing to see, no shaping is done and no glyphs are painted, and the last drawn scale
    // stays as it was.
    if (_text.empty() || tint.A <= 0)
        return;
    const TextLayout& layout = LaidOut(painter.Area);
    GlyphAtlas& atlas = Global<TextResources>().Atlas;
    atlas.BeginFrame(Time::FrameCount());
    PaintText(painter.List, atlas, Shaped(), layout,
              {painter.ToPixels, ChooseRasterScale(painter.ToPixels), tint, _sprites});
}

} // namespace velmora::engine
