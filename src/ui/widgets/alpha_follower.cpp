#include "engine/canvas/canvas_group.h"
#include "engine/scene/scene_object.h"

namespace velmora {

/// Gives its object's canvas group the alpha of another, so that a scrim fades with a dialog that it cannot be part of.
class AlphaFollower final : public engine::Component {
public:
    void Describe(engine::Fields& f) override { f("_group", _group)("_leader", _leader); }

private:
    void OnLateUpdate() override { _group->SetAlpha(_leader->Alpha()); }

    engine::Ref<engine::CanvasGroup> _group, _leader;
};

VELMORA_COMPONENT(AlphaFollower);

} // namespace velmora
