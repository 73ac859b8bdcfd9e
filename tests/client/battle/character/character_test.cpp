/*
 * Tests how a character runs its components, which way it faces and which skin it shows. Probe
 * stands in for real components: the scene's JSON sets its kind and whether it fails, and its
 * counter shows whether it was updated. Spawn() loads a character and initializes it, after which
 * the tests activate components, let it die and initialize it again. Failures are checked through
 * the world's log, since a component that cannot be activated must not stop the others.
 */
#include "client/battle/character/character.h"

#include <gtest/gtest.h>

#include "client/battle/character/death_handler.h"
#include "client/battle/npc/skin_preset.h"
#include "platform/application/random.h"
#include "tests/support/test_world.h"

namespace Code::Battle {
namespace {

using Kind = CharacterComponentType;
using Texts = std::vector<std::string>;

/// Counts its calls, and fails where its data says so.
class Probe final : public CharacterComponent {
public:
    // The keys are what the scenes may write. _activateOnInitialization is not among them, as it
    // comes from the inherited schema.
    static void Describe(Engine::Schema<Probe>& schema) {
        schema.Inherit<CharacterComponent>().Field("kind", &Probe::_kind);
        schema.Field("initializes", &Probe::_initializes).Field("activates", &Probe::_activates);
    }

    Kind Type() const override { return _kind; }
    // Counts together with Update() below, so an active probe gains 2 calls per frame and one that
    // missed either callback would show an odd total.
    void OnUpdate() override { ++Calls; }

    int Calls = 0;

private:
    bool OnInitialize() override { return _initializes; }
    void OnActivate() override {
        if (!_activates) throw Base::Error("no fuel");
    }
    void Update() override { ++Calls; }

    Kind _kind{};
    bool _initializes = true;
    bool _activates = true;
};

class CharacterTest : public testing::Test, public Testing::TestWorld {
protected:
    CharacterTest() : TestWorld(Testing::TypesWith<Character, DeathHandler, SkinPreset, Probe>()) {}

    // The text is pasted between two commas, so it must hold at least one JSON member and no
    // trailing comma. A test that needs no components passes an empty Probe list. The Ghost child
    // is inactive and carries the only Wolf probe.
    Character& Spawn(const std::string& components) {
        Engine::Node& root = LoadScene(R"({"Character": {"_sheepVisual": "Visual"}, )" + components + R"(, "children": [
            {"name": "Visual", "scale": 2}, {"name": "Ghost", "active": false, "Probe": {"kind": "Wolf"}}]})");
        Character& character = *root.GetComponent<Character>();
        character.Initialize(7, std::nullopt);
        return character;
    }
};

TEST_F(CharacterTest, ComponentsRunOnlyWhileActiveAndComeBackAfterADeath) {
    Character& character = Spawn(R"(
        "Probe": [{"kind": "View", "_activateOnInitialization": true}, {"kind": "Hp"}],
        "DeathHandler": {"_onDeathEvent": [{"target": "Visual", "activate": false}]})");
    const Probe& view = character.GetCharacterComponent<Probe>(Kind::View);
    const Probe& hp = character.GetCharacterComponent<Probe>(Kind::Hp);

    Step();
    EXPECT_EQ(view.Calls, 2);
    // Hp is present but was not marked to start by itself, so it neither runs nor counts as
    // active.
    EXPECT_EQ(hp.Calls, 0);
    EXPECT_FALSE(character.CheckCharacterComponent(Kind::Hp));

    character.ActivateComponent(Kind::Hp);
    Step();
    character.OnDie();
    Step();
    // One frame before the death and one with Hp active make 2 * 2 calls; the frame after OnDie()
    // adds none.
    EXPECT_EQ(view.Calls, 4);
    EXPECT_EQ(hp.Calls, 2);
    EXPECT_FALSE(character.GetNode().Find("Visual")->ActiveSelf());

    character.Initialize(8, 3);
    Step();
    // A new Initialize() brings back only the component marked for it: View goes from 4 to 6,
    // while Hp stays at 2 although it was active before the death.
    EXPECT_EQ(view.Calls, 6);
    EXPECT_EQ(hp.Calls, 2);
    EXPECT_EQ(Log.Errors(), Texts{});
}

TEST_F(CharacterTest, WhatCannotBeActivatedIsLoggedAndTheRestGoesOn) {
    Character& character = Spawn(R"("Probe": [{"kind": "View", "_activateOnInitialization": true},
        {"kind": "Hp", "initializes": false}, {"kind": "Attack", "activates": false}])");

    // Each of the four fails in its own way: View already runs, Hp refused to initialize, Wolf
    // sits on the inactive child and Attack raises. The order here is the order of the first four
    // messages below.
    for (const Kind kind : {Kind::View, Kind::Hp, Kind::Wolf, Kind::Attack}) character.ActivateComponent(kind);
    EXPECT_TRUE(character.CheckCharacterComponent(Kind::View));
    EXPECT_FALSE(character.CheckCharacterComponent(Kind::Attack));
    // A component that failed to initialize counts as missing: the Try form gives null and the
    // other raises. A wrong type raises in the Try form too.
    EXPECT_EQ(character.TryGetCharacterComponent(Kind::Hp), nullptr);
    EXPECT_THROW(character.GetCharacterComponent<Probe>(Kind::Hp), Base::KeyNotFoundError);
    EXPECT_THROW(character.TryGetCharacterComponent<DeathHandler>(Kind::View), std::bad_cast);

    character.OnDie();
    // The missing DeathHandler is logged as the fifth error, yet the running component is still
    // switched off.
    EXPECT_FALSE(character.CheckCharacterComponent(Kind::View));
    EXPECT_EQ(Log.Errors(),
              (Texts{"[Character] Component 'View' is already active!",
                     "[Character] Can't activate: component 'Hp' missing on character or initialization was failed!",
                     "[Character] Can't activate: component 'Wolf' missing on character or initialization was failed!",
                     "Component Probe activation error: no fuel",
                     "[Character] Component 'DeathHandler' not found on character '7'"}));
}

TEST_F(CharacterTest, FacesTheWayItMovesSidewaysAndWhatItButts) {
    Character& character = Spawn(R"("Probe": [])");

    character.FaceAwayFrom({1, 0, 0});
    character.SetDirection(SheepDirection::Right);
    character.FaceAwayFrom({0, 0, 5});
    // Moving along z alone keeps the direction set before it. Right is shown by mirroring x, which
    // must keep the visual's own scale of 2.
    EXPECT_EQ(character.GetNode().Find("Visual")->LocalScale(), Engine::Vector3(-2, 2, 2));

    character.FaceAwayFrom({-1, 0, 0});
    EXPECT_EQ(character.Direction(), SheepDirection::Left);

    // +x is on the screen's left.
    character.FaceToward({-2.3f, 0, 0.05f});
    EXPECT_EQ(character.Direction(), SheepDirection::Right);
    character.FaceToward({0, 0, -3});
    // A target straight ahead has no side, so the last direction stays.
    EXPECT_EQ(character.Direction(), SheepDirection::Right);
    character.FaceToward({2.3f, 0, 0});
    EXPECT_EQ(character.Direction(), SheepDirection::Left);
}

TEST_F(CharacterTest, ASkinPastTheEndIsTheLastAndANegativeOneChangesNothing) {
    Services().Bind<Platform::IRandom>().To<Platform::Random>();
    Engine::Node& root = LoadScene(R"({
        "SkinPreset": {"_presets": [{"Objects": ["A"]}, {"Objects": ["B"]}, {"Objects": ["C"]}]},
        "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    // Joins the names of the visible children. They are one letter long, so a size of 1 means
    // exactly one is shown.
    const auto shown = [&] {
        std::string names;
        for (const Engine::Node* child : root.Children()) names += child->ActiveSelf() ? child->Name() : "";
        return names;
    };
    // Which skin shows after loading is left open; only the number is fixed.
    EXPECT_EQ(shown().size(), 1);

    // The rows build on each other: 7 is cut to the last index, 2, and -1 must keep the "B" chosen
    // by the row before it.
    for (const auto& [index, expected] : {std::pair{7, "C"}, {1, "B"}, {-1, "B"}}) {
        Find<SkinPreset>().SetPreset(index);
        EXPECT_EQ(shown(), expected) << index;
    }
}

}  // namespace
}  // namespace Code::Battle
