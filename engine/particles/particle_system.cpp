/*
 * Emits, ages and draws the particles of a list of emitters. `Play` resets the clock and the count
 * of births per emitter; from then on `LateUpdate` ages the living, compares each count in `_born`
 * with what `BornBy` says is due, and adds the difference. Each particle keeps the index of its
 * emitter, through which ageing and drawing look up its settings, so the list must keep its order
 * and length while particles live.
 */
#include "engine/particles/particle_system.h"

#include "engine/engine.h"

namespace Engine {
namespace {

template <class T>
T Pick(const std::vector<T>& choices, std::size_t number) {
    return choices.empty() ? T() : choices[number % choices.size()];
}

}  // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Inherit<Sorted>();
    schema.Field("emitters", &ParticleSystem::_emitters).Field("playOnEnable", &ParticleSystem::_playOnEnable);
    schema.Method("Play", &ParticleSystem::Play).Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    if (!Enabled() || !GetNode().ActiveInHierarchy()) return;
    // Particles of an earlier run live on; only the clock and the counts start again.
    _emitting = true;
    _time = 0;
    _born.assign(_emitters.size(), 0);
    // Or every copy of an effect would look alike.
    _random.seed(_random() + static_cast<unsigned>(GetClock().FrameCount()));
}

void ParticleSystem::Draw(Painter& painter, const Placement& placement) const {
    const Projection& view = placement.View;
    for (const Particle& particle : _particles) {
        const Emitter& emitter = _emitters[particle.Source];
        const Sprite sprite = Pick(emitter.Sprites, particle.Variant);
        if (!sprite) continue;

        const float progress = particle.Age / particle.Life;
        // Dividing by the number of sprites frees the colour from the choice of sprite: variant 7
        // with 3 sprites and 2 colours gives sprite 1 and colour 2 % 2 = 0.
        const Color color = Pick(emitter.Colors, particle.Variant / emitter.Sprites.size());
        const Vector2 unit = Vector2(1, emitter.Flat ? view.Foreshortening() : 1) * view.PixelsPerUnit;
        const Affine pose =
            Affine::From({0, 0}, particle.Angle, Vector2(particle.Size * emitter.Scale.Evaluate(progress)));
        // The foreshortening goes on after the particle's own turn, so a flat one spins within the
        // ground.
        painter.DrawSprite(sprite, Affine::From(view.ToScreen(particle.Position), 0, unit) * pose,
                           color.WithAlpha(color.A * emitter.Alpha.Evaluate(progress)));
    }
}

void ParticleSystem::OnEnable() {
    if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Clear();
}

void ParticleSystem::Clear() {
    Stop();
    _particles.clear();
}

void ParticleSystem::LateUpdate() {
    const float deltaTime = GetClock().DeltaTime();
    // Ageing comes before births, so newborns are drawn at age 0.
    Age(deltaTime);
    if (!_emitting) return;
    Emit();
    // Tested against the same time that `Emit` used, so a burst is born before its emitter counts
    // as spent.
    _emitting = !std::ranges::all_of(_emitters, [this](const Emitter& emitter) { return emitter.IsSpentBy(_time); });
    _time += deltaTime;
}

void ParticleSystem::Age(float seconds) {
    for (Particle& particle : _particles) {
        const Emitter& emitter = _emitters[particle.Source];
        // Drag decays exponentially, so two half steps slow a particle as much as one whole step.
        particle.Velocity = particle.Velocity * std::exp(-emitter.Drag * seconds) - kUp * (emitter.Gravity * seconds);
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

void ParticleSystem::Emit() {
    for (std::size_t source = 0; source < _emitters.size(); ++source) {
        for (const int due = _emitters[source].BornBy(_time); _born[source] < due; ++_born[source]) {
            _particles.push_back(NewParticle(source));
        }
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle(std::size_t source) {
    // Each is turned from the last by the golden angle, so that even a few fly evenly all round.
    constexpr float kGoldenAngle = 137.5f;
    const Emitter& emitter = _emitters[source];
    // `_born` has not yet counted this particle, so it serves as its index: 0, 1 and 2 head for
    // 0°, 137.5° and 275°, plus up to 45° of chance.
    const float heading = static_cast<float>(_born[source]) * kGoldenAngle + Between({0, 45});
    const Vector3 direction = FromEuler({Between(emitter.Spread), heading, 0}) * kUp;
    const float scale = std::abs(GetNode().WorldScale().y);

    return {.Source = source,
            .Variant = _random(),
            .Position = GetNode().TransformPoint(emitter.Offset) + direction * (Between(emitter.Radius) * scale),
            .Velocity = direction * (Between(emitter.Speed) * scale),
            .Life = Between(emitter.Life),
            .Size = Between(emitter.Size) * scale,
            .Angle = Between(emitter.Angle),
            .Spin = Between(emitter.Spin)};
}

float ParticleSystem::Between(Vector2 range) {
    return Lerp(range.x, range.y, static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

}  // namespace Engine
