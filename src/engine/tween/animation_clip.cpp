/*
 * Loads authored curves and poses an object and its descendants by them. The load hooks check each
 * curve's keys and find the clip's length, and sampling relies on those checks. Sample keeps no
 * state between calls, so times may be asked for in any order.
 */
#include "engine/tween/animation_clip.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

#include <fmt/core.h>

#include <algorithm>

namespace velmora::engine {
namespace {

void SetAlpha(const SceneObject& object, float alpha) {
    if (const auto group = object.GetComponent<CanvasGroup>())
        group->SetAlpha(alpha);
    else if (const auto graphic = object.GetComponent<Graphic>())
        graphic->SetAlpha(alpha);
    else
        for (const auto& renderer : object.GetComponentsInChildren<SpriteRenderer>())
            renderer->SetAlpha(alpha);
}

void SetPosition(Transform& transform, Vector2 position) {
    if (RectTransform* rect = transform.AsRect())
        rect->SetAnchoredPosition(position);
    else
        transform.SetLocalPosition({position, transform.LocalPosition().z});
}

} // namespace

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& key) {
    auto clip = std::make_shared<AnimationClip>(FromJson<AnimationClip>(AuthoredDocument(key), JsonForm::Authored));
    // The document does not carry the key, so it is stored here for the messages of Follow.
    clip->_name = key;
    return clip;
}

void AnimationClip::OnLoaded() {
    // Reads the last key without a test, so the curve's own check for empty and unsorted keys has
    // to come first.
    for (const Curve& curve : _curves)
        _length = std::max(_length, curve.Keys.back().Time);
}

void AnimationClip::Sample(Transform& root, float time) const {
    for (const Curve& curve : _curves) {
        // The path is followed anew at each sample, so a child that was replaced is found and one
        // that was removed makes the call throw.
        Transform& target = Follow(root, curve.Path);
        const Vector2 value = curve.ValueAt(time);
        switch (curve.Target) {
        case Property::Position: SetPosition(target, value); break;
        case Property::Scale: target.SetLocalScale({value, target.LocalScale().z}); break;
        // Only x of the value counts, and any tilt about x and y is reset to 0.
        case Property::Rotation: target.SetLocalEulerAngles({0, 0, value.x}); break;
        case Property::Alpha: SetAlpha(target.Owner(), Clamp01(value.x)); break;
        }
    }
}

Transform& AnimationClip::Follow(Transform& root, std::string_view path) const {
    if (path.empty())
        return root;
    const std::string_view name = path.substr(0, path.find('/'));
    Transform* child = root.FindChild(name);
    if (!child)
        throw InvalidOperation(fmt::format("The clip {} needs \"{}\" in {}.", _name, name, root.Owner().Path()));
    // "Body/Lid" leaves "Lid", which in turn leaves nothing and ends the recursion. The min keeps
    // the offset inside the path when no slash follows the name.
    return Follow(*child, path.substr(std::min(name.size() + 1, path.size())));
}

void AnimationClip::Curve::OnLoaded() const {
    // Equal times pass the check, which lets a curve jump.
    if (Keys.empty() || Keys.front().Time < 0 || !std::ranges::is_sorted(Keys, {}, &Key::Time))
        throw JsonError("a curve needs keys in the order of their times, from 0 up");
}

Vector2 AnimationClip::Curve::ValueAt(float time) const {
    // Finds the first key later than the time, so of two keys at the same time the second one
    // holds from that moment on. Before the first key and after the last the nearest value holds.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin())
        return next->Value;
    const Key& previous = *std::prev(next);
    if (next == Keys.end())
        return previous.Value;
    // The times differ here, so the division is sound. From 1 at 0 s to 1.1 at 0.2 s with OutQuad,
    // 0.1 s is progress 0.5, eased to 0.75, giving 1.075.
    return Mix(previous.Value, next->Value, Evaluate(next->Easing, InverseLerp(previous.Time, next->Time, time)));
}

} // namespace velmora::engine
