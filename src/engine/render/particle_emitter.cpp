/*
 * Simulates particles on the CPU and draws each as a tinted, rotated quad. Play starts with a
 * burst, and each update then emits at the steady rate, moves and ages what is alive, removes what
 * has expired and renews the extent. Updates go on after emission stops until the last particle is
 * gone.
 */
#include "engine/render/particle_emitter.h"

#include "engine/async/frame_loop.h"
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace velmora::engine {
namespace {

/// The shares of its life in which a particle grows to its size, and fades away.
constexpr float GrowingShare = 0.1f, FadingShare = 0.35f;

Vector2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace

VELMORA_COMPONENT(ParticleEmitter);

void ParticleEmitter::Play() {
    if (!IsActiveAndEnabled())
        return;
    _playing = true;
    _owed = 0;
    Emit(_burst);
}

void ParticleEmitter::Describe(Fields& f) {
    Renderer::Describe(f);
    f.Required("sprite", _sprite)("colors", _colors)("burst", _burst)("maxParticles", _maxParticles)("rate", _rate);
    f("area", _area)("gravity", _gravity)("drag", _drag);
    f("direction", _direction)("speed", _speed)("lifetime", _lifetime)("size", _size)("spin", _spin);
}

void ParticleEmitter::Draw(DrawList& list, const Affine& toPixels, Vector2) const {
    if (!_sprite)
        return;
    // Quads are one unit wide before scaling, so a particle's size is its width and the height
    // follows the sprite's proportions.
    const float height = _sprite->Size().y / _sprite->Size().x;
    for (const Particle& particle : _particles) {
        const float life = particle.Age / particle.Lifetime;
        const Vector2 x = Heading(particle.Angle) * particle.Size * Clamp01(life / GrowingShare);
        // The second axis is the first turned by a quarter, (-x.y, x.x), taken through toPixels as
        // well.
        const Affine placed{toPixels.AxisX * x.x + toPixels.AxisY * x.y, toPixels.AxisY * x.x - toPixels.AxisX * x.y,
                            toPixels(particle.Position)};
        // With a lifetime of 2 seconds, a particle grows during the first 0.2 and stays at full
        // alpha until 1.3, then fades to nothing.
        const Color tint = particle.Tint.WithAlpha(particle.Tint.A * Clamp01((1 - life) / FadingShare));
        list.AddRect(_sprite->Texture().get(), placed, {-0.5f, -height / 2, 1, height}, _sprite->Uv(), tint);
    }
}

void ParticleEmitter::OnUpdate() {
    if (!_playing && _particles.empty())
        return;
    const float seconds = Time::Delta();
    if (_playing) {
        // The fraction is carried over between frames: a rate of 30 at 60 frames a second owes 0.5
        // a frame, so one particle comes every second frame instead of none.
        _owed += _rate * seconds;
        const int due = TruncateToInt(_owed);
        _owed -= static_cast<float>(due);
        Emit(due);
    }

    // Exponential decay makes two short frames slow a particle by the same factor as one long
    // frame of their total time.
    const float keptSpeed = std::exp(-_drag * seconds);
    // Starting from zero keeps the emitter's origin inside the extent, however far the particles
    // have drifted.
    Vector2 min{}, max{};
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = particle.Velocity * keptSpeed + _gravity * seconds;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        min = glm::min(min, particle.Position - particle.Size);
        max = glm::max(max, particle.Position + particle.Size);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    _extent = _particles.empty() ? Rect{} : Rect::FromCorners(min, max);
    Reindex();
}

void ParticleEmitter::Clear() {
    _playing = false;
    _particles.clear();
    _extent = {};
}

void ParticleEmitter::OnDisable() {
    Clear();
    Renderer::OnDisable();
}

void ParticleEmitter::Emit(int count) {
    // What exceeds the room left is dropped, not owed: with 45 of 50 alive, a burst of 20 adds 5.
    // A negative result adds none.
    for (count = std::min(count, _maxParticles - static_cast<int>(_particles.size())); count > 0; --count) {
        const Vector2 position = Vector2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} * _area;
        const Vector2 heading = Heading(Pick(_direction));
        const float angle = _spin == Vector2{} ? 0 : Pick({0, 360});
        const Color tint = _colors.empty() ? Color::White() : _colors[_random() % _colors.size()];
        // The floor on the lifetime keeps Draw, which divides by it, from dividing by zero.
        _particles.push_back({position, heading * Pick(_speed), 0, std::max(Pick(_lifetime), 0.001f), Pick(_size),
                              angle, Pick(_spin), tint});
    }
}

float ParticleEmitter::Pick(Vector2 range) {
    return Lerp(range.x, range.y, std::uniform_real_distribution<float>()(_random));
}

} // namespace velmora::engine
