#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/render/sprite.h"
#include "engine/text/text_layout.h"

namespace velmora::engine {

/// Shows a text in its rect, and wishes for the size that the text needs. Unlike other graphics it takes no touches
/// unless "raycast" says so.
///
/// A text shows exactly as it is unless "markup" is on. With it, the tags of engine/text/markup.h apply, and whatever
/// somebody else wrote must go through `Literal`. `<sprite name="x">` and `<sprite=x>` show the art "art/inline/x".
///
/// Fields: those of `Graphic`, "text", "markup" (false), "bold" (false), "size" (36), "minSize" (0; above it, a text
/// that does not fit shrinks that far), "lineHeight" (1.25), "align" ("Left", "Center", "Right"), "verticalAlign"
/// ("Middle", "Top", "Bottom"), "wrap" (true), "overflow" ("Visible", "Ellipsis").
///
///     "Text": {"use": "$title", "text": "Leave the editor?", "align": "Center"}
class Text final : public Graphic, public ILayoutElement {
public:
    Text() { SetRaycastTarget(false); }

    /// As it was set, with its tags.
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    const TextFormat& Format() const { return _format; }

    /// Without wrapping.
    float PreferredWidth() { return MeasureWidth().Preferred; }
    /// At the rect's present width.
    float PreferredHeight() { return MeasureHeight(RectTransform().Size().x).Preferred; }

    /// In the object's own space: the middle of a caret that stands before the code point `index`.
    Vector2 CaretPosition(size_t index);
    size_t CaretIndexAt(Vector2 point);

    LayoutSize MeasureWidth() override;
    LayoutSize MeasureHeight(float width) override;
    std::optional<std::string> ShownText() const override;
    void Draw(const Painter& painter) override;
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Rearrange();
    const ShapedText& Shaped();
    const TextLayout& LaidOut(const Rect& box);
    float ChooseRasterScale(const Affine& toPixels);

    std::string _text;
    bool _markup = false, _bold = false;
    TextFormat _format;

    std::optional<ShapedText> _shaped;
    std::vector<SpritePtr> _sprites;
    std::optional<TextLayout> _layout;
    Rect _layoutBox;
    std::optional<float> _preferredWidth;
    /// The last width that was asked about, and the height for it.
    std::optional<Vector2> _preferredBox;
    /// Pixels per unit in the last picture; 0 before the first.
    float _drawnScale = 0;
};

} // namespace velmora::engine
