#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace velmora {

/// Gives its rect the authored width, or less where the parent is too narrow for that and a margin on each side.
class WidthLimiter final : public engine::Component {
public:
    void Describe(engine::Fields& f) override { f.Required("_width", _width)("_margin", _margin); }

private:
    void OnEnable() override { Fit(); }
    void OnUpdate() override { Fit(); }

    void Fit() {
        if (const engine::RectTransform* parent = Transform().Parent() ? Transform().Parent()->AsRect() : nullptr)
            RectTransform().SetSize({std::min(_width, parent->Size().x - 2 * _margin), RectTransform().Size().y});
    }

    float _width = 0, _margin = 0;
};

VELMORA_COMPONENT(WidthLimiter);

} // namespace velmora
