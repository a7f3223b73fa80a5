#pragma once

#include "engine/serial/fields.h"
#include "engine/tween/ease.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora::engine {

class Transform;

/// Authored curves for an object and its descendants, played by an `Animation`. A field of type `AnimationClipPtr`
/// takes the key of a file like this:
///
///     {"loop": false, "curves": [
///       {"path": "Body/Lid", "property": "Scale", "keys": [
///         {"time": 0, "value": 1}, {"time": 0.2, "value": [1.1, 0.9], "ease": "OutQuad"}]}]}
///
/// Without a path a curve moves the player's own object. A key's ease leads up to it and is "InOutSine" unless given.
class AnimationClip {
public:
    enum class Property {
        /// Local x and y; for a rect its anchored position.
        Position,
        /// Local x and y.
        Scale,
        /// Degrees about z, counter-clockwise, of any size.
        Rotation,
        /// Of the object's canvas group, or else its graphic, or else every sprite renderer on and below it.
        Alpha,
    };

    static std::shared_ptr<AnimationClip> Load(const std::string& key);

    /// The asset's key.
    const std::string& Name() const { return _name; }
    /// The time of the last key, in seconds.
    float Length() const { return _length; }
    bool IsLooping() const { return _isLooping; }

    /// Poses `root` as at that time. Throws when a curve's path leads nowhere.
    void Sample(Transform& root, float time) const;

    void Describe(Fields& f) { f("loop", _isLooping).Required("curves", _curves); }
    void OnLoaded();

private:
    struct Key {
        float Time = 0;
        Vector2 Value{};
        Ease Easing = Ease::InOutSine;

        void Describe(Fields& f) { f.Required("time", Time).Required("value", Value)("ease", Easing); }
    };
    struct Curve {
        std::string Path;
        Property Target{};
        std::vector<Key> Keys;

        void Describe(Fields& f) { f("path", Path).Required("property", Target).Required("keys", Keys); }
        void OnLoaded() const;
        Vector2 ValueAt(float time) const;
    };

    Transform& Follow(Transform& root, std::string_view path) const;

    std::string _name;
    std::vector<Curve> _curves;
    float _length = 0;
    bool _isLooping = false;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

} // namespace velmora::engine
