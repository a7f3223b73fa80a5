#pragma once

#include "engine/scene/scene_object.h"

namespace velmora::engine {

/// The template in `key`.json, read once. Clone it to use it. A fault throws a `JsonError` that names the file and the
/// place in it. An object is authored like this, every key being optional (see `AuthoredDocument` for reuse):
///
///     {
///       "name": "Door", "active": true, "layer": "UI",
///       "position": [0, 1, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1],
///       "rect": {"anchor": [0, 1], "position": [24, -24], "size": [120, 120]},
///       "components": {"Image": {"sprite": "art/door"}, "DoorView": {"_handle": "#Handle", "enabled": false}},
///       "children": [{"name": "Handle", "rect": {}}]
///     }
///
/// The layer is the parent's unless given; a root with a "rect" lies on "UI". Several components of one type are a
/// list. A "rect" fills its parent unless it has a "size" or anchors, and takes, in this order:
/// - "anchor": [x, y], a point of the parent that is both anchors and the pivot (the centre, if only "size" is given)
/// - "anchors": [minX, minY, maxX, maxY], and "pivot": [x, y]
/// - "inset": [left, bottom, right, top] or one number, the distances inward from the anchors
/// - "position": [x, y] and "size": [width, height], which are added to what the anchors and the inset give
SceneObject& LoadTemplate(const std::string& key);

/// A clone of that template, as its component of type `T`.
template <class T>
Ref<T> Instantiate(const std::string& key, Transform* parent = nullptr) {
    return Instantiate(Ref<T>(LoadTemplate(key).RequireComponent<T>()), parent);
}

} // namespace velmora::engine
