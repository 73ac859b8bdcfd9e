#pragma once

#include <random>
#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/particles/emitter.h"

namespace Engine {

/// An effect made of emitters. Particles are born at its node and then live in the world, so they trail behind it.
/// They draw on random numbers of their own, and leave the game's alone.
class ParticleSystem final : public Renderer {
public:
    struct Particle {
        std::size_t Source = 0;
        /// Chooses the sprite and the colour.
        std::size_t Variant = 0;
        Vector3 Position{0};
        Vector3 Velocity{0};
        float Age = 0;
        float Life = 0;
        float Size = 0;
        float Angle = 0;
        float Spin = 0;
    };

    static void Describe(Schema<ParticleSystem>& schema);

    ParticleSystem() { SetSortingLayer(SortingLayer::Overhead); }

    /// Starts the emitters afresh. The first particles are born late in this frame, wherever the node is by then.
    void Play();
    /// No more are born; the living live on.
    void Stop() { _emitting = false; }
    /// No more are born, and the living are gone at once.
    void Clear();
    /// From `Play` until the last particle has died.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }

    void Draw(Painter& painter, const Placement& placement) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Age(float seconds);
    void Emit();
    Particle NewParticle(std::size_t source);
    float Between(Vector2 range);

    std::vector<Emitter> _emitters;
    bool _playOnEnable = false;

    bool _emitting = false;
    float _time = 0;
    std::vector<int> _born;
    std::vector<Particle> _particles;
    std::minstd_rand _random;
};

}  // namespace Engine
