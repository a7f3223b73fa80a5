#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

#include <random>
#include <vector>

namespace velmora::engine {

/// Throws copies of a sprite, which fly, turn and fade in the plane of its object. Each of the ranges below is
/// authored as [least, most] or as one number; a particle draws its value at birth.
///
///     "ParticleEmitter": {"sprite": "art/spark", "colors": ["$gold", "$accent"], "burst": 40, "rate": 20,
///                         "area": [4, 0], "direction": [60, 120], "speed": [1, 3], "gravity": [0, -1], "drag": 0.5,
///                         "lifetime": [1, 2], "size": [0.1, 0.2], "spin": [-180, 180], "sortingLayer": "UI"}
class ParticleEmitter final : public Renderer {
public:
    /// Emits the burst, and then at the rate. Deactivation stops it and removes all particles.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop() { _playing = false; }
    /// Ends the emission and removes the particles at once.
    void Clear();
    bool IsPlaying() const { return _playing; }
    size_t ParticleCount() const { return _particles.size(); }

    void Describe(Fields& f) override;

private:
    struct Particle {
        Vector2 Position, Velocity;
        float Age, Lifetime, Size, Angle, Spin;
        Color Tint;
    };

    Rect LocalRect() const override { return _extent; }
    void Draw(DrawList& list, const Affine& toPixels, Vector2 eye) const override;
    void OnUpdate() override;
    void OnDisable() override;

    void Emit(int count);
    float Pick(Vector2 range);

    SpritePtr _sprite;
    std::vector<Color> _colors;
    int _burst = 0, _maxParticles = 500;
    /// Particles a second.
    float _rate = 10;
    /// The size of the rectangle, around the object, in which they are born.
    Vector2 _area{};
    Vector2 _gravity{};
    /// How fast speed dies away, per second.
    float _drag = 0;
    /// Ranges. Angles are in degrees, counter-clockwise from the x axis; the size is the sprite's width.
    Vector2 _direction{0, 360}, _speed{1}, _lifetime{1}, _size{0.1f}, _spin{};

    bool _playing = false;
    float _owed = 0;
    std::vector<Particle> _particles;
    Rect _extent;
    std::minstd_rand _random;
};

} // namespace velmora::engine
