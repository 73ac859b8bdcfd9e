/*
 * Plays effects described in JSON and steps the world to follow their particles from birth to
 * death. IsPlaying has to stay true while particles live or an emitter is still to start.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace Engine {
namespace {

class ParticleSystemTest : public testing::Test, public Testing::TestWorld {
protected:
    ParticleSystem& Load(const std::string& emitters) {
        return *LoadScene(R"({"ParticleSystem": {"emitters": )" + emitters + "}}").GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EffectPlaysUntilItsLastParticleDiesAndCanBeReused) {
    // The first emitter's particles are gone after 0.2 s. The second starts at 0.5 s and its
    // particle dies at 0.8 s.
    ParticleSystem& effect = Load(R"([{"count": 6, "life": 0.2, "speed": [2, 3], "spread": 90},
                                      {"delay": 0.5, "life": 0.3}])");
    EXPECT_FALSE(effect.IsPlaying());

    for (const Vector3 place : {Vector3(10, 0, 0), Vector3(0, 0, -7)}) {
        effect.Play();
        // Moved after Play, yet the particles must come from the new place.
        effect.GetNode().SetPosition(place);
        Step(6);
        ASSERT_EQ(effect.Particles().size(), 6);
        for (const auto& particle : effect.Particles()) {
            // Speeds of 2 to 3 give distances of 0.2 to 0.3 after 0.1 s.
            EXPECT_NEAR(glm::distance(particle.Position, place), 0.25f, 0.051f);
            EXPECT_NEAR(particle.Position.y, 0, 1e-4f);
        }

        Step(14);
        EXPECT_TRUE(effect.Particles().empty());
        EXPECT_TRUE(effect.IsPlaying()) << "the delayed emitter is still to come";
        Step(24);
        EXPECT_FALSE(effect.IsPlaying());
    }
}

TEST_F(ParticleSystemTest, LoopKeepsItsRateAndDiesOutWhenStopped) {
    ParticleSystem& effect = Load(R"([{"count": 5, "duration": 0.5, "loop": true, "life": 1}])");
    effect.Play();
    Step(200);
    // 5 in every 0.5 s, living for 1 s, makes 10 alive at a time.
    EXPECT_NEAR(effect.Particles().size(), 10, 1);

    effect.Stop();
    // Stop ends only the emission; the particles already there live out their second.
    EXPECT_TRUE(effect.IsPlaying());
    Step(52);
    EXPECT_FALSE(effect.IsPlaying());
}

}  // namespace
}  // namespace Engine
