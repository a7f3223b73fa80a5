/*
 * Lists what is on the screen for a visitor and counts the engine's live resources. InspectObjects
 * first gathers the rects and texts of drawn sprites and uncovered canvas objects in a map keyed
 * by object. Inspect then walks the scene from its roots and looks each object up there, also
 * reporting objects that merely have an enabled collider. The texts handed to the visitor are
 * borrowed pointers, so a visitor that keeps them must copy them.
 */
#include "app/inspection.h"

#include "engine/async/task_state.h"
#include "engine/base/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "engine/render/screen_renderer.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "model/gallery_item.h"

#include <unordered_map>

namespace velmora {
namespace {

// What was drawn for one object. Text stays unset for sprites, and the visitor then gets a null
// pointer.
struct Appearance {
    engine::Rect ScreenRect;
    std::optional<std::string> Text;
};

using Appearances = std::unordered_map<const engine::SceneObject*, Appearance>;

/// Where a touch would pick the object in the room.
std::optional<engine::Rect> ColliderRect(const engine::SceneObject& object) {
    const auto collider = object.GetComponent<engine::BoxCollider>();
    const auto camera = engine::Camera::Main();
    if (!collider || !collider->IsEnabled() || !camera)
        return std::nullopt;
    const engine::Bounds bounds = collider->Bounds();
    // Both corners are projected at the depth of the box's centre, so its thickness does not
    // affect the rect.
    const auto project = [&](engine::Vector2 corner) { return camera->WorldToScreenPoint({corner, bounds.Center.z}); };
    return engine::Rect::FromCorners(project(bounds.Min()), project(bounds.Max()));
}

void Inspect(const engine::SceneObject& object, const Appearances& drawn,
             const std::function<void(const velmora_object&)>& visit) {
    // Ends the walk for the whole subtree: children of an object that is not live are not visited
    // either.
    if (!object.IsLive())
        return;
    const auto found = drawn.find(&object);
    const Appearance* appearance = found == drawn.end() ? nullptr : &found->second;
    const auto touchable = ColliderRect(object);
    if (touchable || appearance) {
        // The collider's rect wins over the drawn one, since it is where a touch lands. An object
        // with a collider is thus reported even if it was not drawn.
        const engine::Rect rect = touchable ? *touchable : appearance->ScreenRect;
        const auto item = object.GetComponent<IGalleryItem>();
        // Kept in a local so that the pointer below stays valid throughout the visit.
        const std::string path = object.Path();
        // The rect is turned to measure y from the top: with a screen height of 1000, a rect from
        // y 100 to 150 is reported at 1000 - 150 = 850.
        visit({
            .size = sizeof(velmora_object),
            .name = object.Name().c_str(),
            .path = path.c_str(),
            .rect = {rect.X, engine::CurrentScreen().Height - rect.Max().y, rect.Width, rect.Height},
            .text = appearance && appearance->Text ? appearance->Text->c_str() : nullptr,
            .item = item ? item->Id().c_str() : nullptr,
        });
    }
    for (const engine::Transform* child : object.Transform().Children())
        Inspect(child->Owner(), drawn, visit);
}

/// Marks the objects of the interface that lie wholly beneath one that hides its rect, such as a full-screen overlay:
/// drawn or not, nobody sees them, and what touches them is what lies over them.
std::vector<bool> HiddenBeneath(const std::vector<engine::CanvasObject>& objects) {
    // Tolerates rounding at the edges: with a cover that starts at x 0, an object at -0.4 still
    // counts as beneath it, one at -0.6 does not.
    constexpr float Slack = 0.5f;
    std::vector<bool> hidden(objects.size());
    for (size_t cover = 0; cover < objects.size(); ++cover) {
        if (!objects[cover].Hides)
            continue;
        const engine::Rect area = objects[cover].ScreenRect;
        // The list runs from back to front, so a cover can hide just the entries before it.
        for (size_t below = 0; below < cover; ++below) {
            const engine::Rect& rect = objects[below].ScreenRect;
            // Keeps an earlier true, or a later cover elsewhere on the screen would reveal the
            // object again.
            hidden[below] =
                hidden[below] || (rect.X >= area.X - Slack && rect.Y >= area.Y - Slack &&
                                  rect.Max().x <= area.Max().x + Slack && rect.Max().y <= area.Max().y + Slack);
        }
    }
    return hidden;
}

} // namespace

void InspectObjects(const std::function<void(const velmora_object&)>& visit) {
    Appearances drawn;
    // Sprites go in first; an object that is also listed on the canvas gets its entry replaced
    // below, text included.
    for (const engine::DrawnSprite& sprite : engine::ListDrawnSprites())
        drawn[sprite.Object] = {sprite.ScreenRect};
    // Not const, because the texts are moved out below. The flags in `hidden` match this list by
    // index, so it must not be reordered or filtered in between.
    std::vector<engine::CanvasObject> objects = engine::ListCanvasObjects();
    const std::vector<bool> hidden = HiddenBeneath(objects);
    for (size_t i = 0; i < objects.size(); ++i)
        if (!hidden[i])
            drawn[objects[i].Object] = {objects[i].ScreenRect, std::move(objects[i].Text)};
    for (const engine::SceneObject* root : engine::RootObjects())
        Inspect(*root, drawn, visit);
}

// Takes a snapshot at the time of the call. Object, texture, task, tween and transfer counts are
// narrowed to 32 bits, while draw calls and frames, which can grow much larger, get 64.
velmora_stats CountResources() {
    const engine::RenderStatistics render = engine::GetRenderStatistics();
    return {
        .size = sizeof(velmora_stats),
        .objects = static_cast<uint32_t>(engine::SceneObjectCount()),
        .textures = static_cast<uint32_t>(render.Textures),
        .tasks = static_cast<uint32_t>(engine::TaskState::SuspendedCount()),
        .tweens = static_cast<uint32_t>(engine::LiveTweenCount()),
        .transfers = static_cast<uint32_t>(engine::LiveTransferCount()),
        .texture_bytes = render.TextureBytes,
        .draw_calls = static_cast<uint64_t>(render.DrawCalls),
        .frames_drawn = static_cast<uint64_t>(render.FramesDrawn),
    };
}

} // namespace velmora
