/*
 * Tests the components that play particle effects and sounds at a point and keep their instances
 * as child nodes. The fixture loads the game's own effect configuration and template, so the tests
 * check that data as well as the code. Instances are counted as children of the invokers' nodes: a
 * finished one is to be used again, and a request that cannot be met must create none.
 */
#include <gtest/gtest.h>

#include "client/battle/effects/particles_invoker.h"
#include "client/battle/effects/sound_invoker.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "tests/support/recording_logger.h"
#include "tests/support/test_world.h"

namespace Code::Battle {
namespace {

using namespace std::chrono_literals;

class InvokersTest : public testing::Test, public Testing::TestWorld {
protected:
    InvokersTest() : TestWorld(Testing::TypesWith<ParticlesInvoker, SoundInvoker>()) {
        // Both bindings come before the scene is loaded, so that they are in place when its
        // invokers are built.
        Services().Bind<Velmor::IVelmorLogger>().ToInstance(Logger);
        Services().Bind<IParticlesInvokerConfiguration>().ToInstance(
            World.Assets().Load<ParticlesInvokerConfiguration>("config/particles.json"));
        LoadScene(R"({"template": "templates/battle/effects.json"})");
    }

    // The initializer runs before the constructor's body, so the logger already exists when it is
    // bound there.
    std::shared_ptr<Testing::RecordingLogger> Logger = std::make_shared<Testing::RecordingLogger>();
};

TEST_F(InvokersTest, OnlyOverlappingEffectsMakeNewInstances) {
    auto& particles = Find<ParticlesInvoker>();
    auto& sounds = Find<SoundInvoker>();
    const auto clip = Engine::AudioClip::Parse("bomb", World.Assets().ReadFile("sound/bomb.ogg"));
    const auto play = [&](Engine::Vector3 point) {
        particles.Play(ParticleIds::kDamage, point);
        sounds.Play(clip, point);
    };

    // Three plays at one moment overlap and need three instances. After 5 s they have ended, so
    // the fourth play takes the first child and moves it to x = 7, leaving the count at 3.
    for (int i = 0; i < 3; ++i) play({0, 0, 0});
    Advance(5s);
    play({7, 0, 0});

    for (const Engine::Node* pool : {&particles.GetNode(), &sounds.GetNode()}) {
        EXPECT_EQ(pool->ChildCount(), 3);
        EXPECT_EQ(pool->Child(0).Position().x, 7);
    }
    EXPECT_TRUE(Find<Engine::ParticleSystem>().IsPlaying());
    EXPECT_TRUE(Find<Engine::AudioSource>().IsPlaying());
}

TEST_F(InvokersTest, EveryEffectEndsSoThatItCanBeReused) {
    const Engine::DataReader configuration(World.Assets().Json("config/particles.json"), World.Assets());
    // The count is the length of the list in the first configuration entry. The loop relies on ids
    // running from 1 without gaps.
    const int count = static_cast<int>(configuration.Entries().front().second.Items().size());
    for (int id = 1; id <= count; ++id) Find<ParticlesInvoker>().Play(id, {});
    // An effect that loops or lasts longer than 3 s fails here, as its instance would never or
    // only late be free again.
    Advance(3s);

    const auto effects = World.FindComponents<Engine::ParticleSystem>();
    EXPECT_EQ(std::ssize(effects), count);
    for (const auto* effect : effects) EXPECT_FALSE(effect->IsPlaying()) << effect->GetNode().Name();
}

TEST_F(InvokersTest, AnUnknownEffectOrAnAbsentClipPlaysNothing) {
    Find<ParticlesInvoker>().Play(404, {});
    Find<SoundInvoker>().Play({}, {});

    // The whole error text is compared, so the absent clip must pass without a message of its own.
    EXPECT_EQ(Logger->TakeErrors(), "Not found particle system with id '404'");
    EXPECT_EQ(Find<ParticlesInvoker>().GetNode().ChildCount() + Find<SoundInvoker>().GetNode().ChildCount(), 0);
}

}  // namespace
}  // namespace Code::Battle
