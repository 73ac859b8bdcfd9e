/*
 * Runs animation controllers written as JSON on small node trees and checks the resulting
 * transforms, colours, sprites and states. Parameters and triggers choose transitions, which start
 * states whose curves are applied relative to how each node was placed or to what code has set
 * since. Expected numbers follow from counting frames of 20 ms, so changing a Step count, a length
 * or a fade means working them out again. The last test feeds in faulty controllers and looks for
 * the faulty spot in the error text.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "tests/support/test_world.h"

namespace Engine {
namespace {

// Transitions are tried from the top, so the unconditional one to idle must stay last as the
// fallback. Those without "from" apply in any state. There is no wing in the scene below, and a
// part that isn't found is no error.
constexpr const char* kBeast = R"({
    "states": {
        "idle": {"loop": true},
        "walk": {"length": 2, "loop": true, "drivenBy": "Speed_f", "ease": "Linear", "parts": {
            "leg, wing": {"x": [0, 1], "rotation": 30}}},
        "busy": {"parts": {"leg": {"y": 2, "scale": 0.5}, "stars": {"active": true}}},
        "hit": {"length": 0.2, "next": "idle", "ease": "Linear", "parts": {".": {"z": [0, 1]}}},
        "reset": {}
    },
    "transitions": [
        {"to": "hit", "when": "Hit_t", "fade": 0},
        {"to": "reset", "when": "Reset_t"},
        {"from": ["idle", "walk", "busy"], "to": "busy", "when": "Busy_b", "fade": 0.2},
        {"from": ["idle", "walk", "busy"], "to": "walk", "when": ["Speed_f > 0.1", "!Tired_b"], "fade": 0},
        {"from": ["walk", "busy"], "to": "idle", "fade": 0}
    ]})";

class AnimatorTest : public testing::Test, public Testing::TestWorld {
protected:
    Node& LoadBeast() {
        // The file has to be registered before the scene that names it is loaded.
        World.Assets().AddFile("beast.json", kBeast);
        // The leg is mirrored by its negative x scale, and a second leg hides under an inactive
        // node; both are there to be animated.
        return LoadScene(R"({"children": [{"name": "Wolf", "Animator": {"controller": "beast.json"}, "children": [
            {"name": "leg", "position": [10, 0, 0], "scale": [-2, 2, 2]},
            {"name": "disguise", "active": false, "children": [{"name": "leg", "position": [20, 0, 0]}]},
            {"name": "stars", "active": false}]}]})")
            .Child(0);
    }

    // Loading happens in this initialiser, so it must stay ahead of Leg and Beast, which look into
    // the loaded scene.
    Node& Wolf = LoadBeast();
    Node& Leg = *Wolf.Find("leg");
    Animator& Beast = Find<Animator>();
};

TEST_F(AnimatorTest, ClipMovesEveryPartOfItsNameFromWhereItWasPlacedAtThePaceOfItsParameter) {
    Beast.SetFloat("Speed_f", 4);
    Beast.SetBool("Unheard_b", true);
    Step(30);

    // 30 frames are 0.6 s, times the speed of 4 makes 2.4 s. In a loop of 2 s that is 0.4 s, or
    // 0.2 of the way, added to the placed 10.
    EXPECT_NEAR(Leg.LocalPosition().x, 10.2f, 1e-3f);
    EXPECT_NEAR(Wolf.Find("disguise/leg")->LocalPosition().x, 20.2f, 1e-3f);
    EXPECT_EQ(Leg.LocalEulerAngles().z, 30);

    // Walking now fails its second condition, so the fallback leads to idle, and the leg returns
    // exactly to its place.
    Beast.SetBool("Tired_b", true);
    Step();
    EXPECT_EQ(Beast.StateName(), "idle");
    EXPECT_EQ(Leg.LocalPosition().x, 10);
    EXPECT_TRUE(Log.Lines().empty());
}

TEST_F(AnimatorTest, EarlierTransitionWinsAndFadesIn) {
    Beast.SetFloat("Speed_f", 4);
    Beast.SetBool("Busy_b", true);
    Step(5);
    // Both busy and walk are possible, and busy is listed first. Five frames are half of its 0.2 s
    // fade, so half of the offset 2 is applied; an "active" value doesn't wait for the fade.
    EXPECT_NEAR(Leg.LocalPosition().y, 1, 1e-3f);
    EXPECT_TRUE(Wolf.Find("stars")->ActiveSelf());

    Step(100);
    // Scale multiplies the placed (-2, 2, 2) in x and y only, so the mirroring and the depth are
    // kept.
    EXPECT_EQ(Leg.LocalScale(), Vector3(-1, 1, 2));

    // Deactivation puts the nodes back as they were placed. Busy_b is still set, and busy is the
    // state again on return, before any frame has run.
    Wolf.SetActive(false);
    EXPECT_EQ(Leg.LocalScale(), Vector3(-2, 2, 2));
    EXPECT_FALSE(Wolf.Find("stars")->ActiveSelf());
    Wolf.SetActive(true);
    EXPECT_EQ(Beast.StateName(), "busy");
}

TEST_F(AnimatorTest, TriggersActInOrderOnceEachAndRestartTheirState) {
    Beast.SetTrigger("Reset_t");
    Beast.SetTrigger("Hit_t");
    Step(8);
    Beast.SetTrigger("Hit_t");
    Step(5);
    // Five frames are half of hit's 0.2 s, so the second trigger started the state afresh and
    // didn't carry on from the first run.
    EXPECT_NEAR(Wolf.LocalPosition().z, 0.5f, 1e-3f);

    Step(20);
    // Hit ends after ten frames and goes on to idle. A Reset_t still pending would have ended in
    // reset instead.
    EXPECT_EQ(Beast.StateName(), "idle");
    Wolf.SetLocalPosition({7, 7, 7});
    Step();
    EXPECT_EQ(Wolf.LocalPosition(), Vector3(7)) << "a resting animator leaves its nodes to the code";
}

TEST_F(AnimatorTest, NodeShrunkByCodePopsInWhenPlayed) {
    Node& card = LoadScene(R"({"children": [{"active": false, "Animator": {"playOnEnable": false, "controller":
        {"states": {"pop": {"length": 0.2, "parts": {".": {"scale": [0, 1.2, 1]}}}}}}}]})")
                     .Child(0);
    // Shrinking before activation is the point: the zero must not become the base that the curve
    // multiplies, or the card would stay invisible after Play.
    card.SetLocalScale(Vector3(0));
    card.SetActive(true);
    // With playOnEnable off, activation alone plays nothing and the scale set by code stays.
    Step(20);
    EXPECT_EQ(card.LocalScale(), Vector3(0));

    card.GetComponent<Animator>()->Play();
    Step(20);
    EXPECT_EQ(card.LocalScale(), Vector3(1));
}

TEST_F(AnimatorTest, BareSpriteNameFindsEachRigsOwnPicture) {
    for (const char* path : {"pig/open.svg", "pig/shut.svg", "dog/open.svg", "dog/shut.svg", "fish/open.svg"}) {
        World.Assets().AddFile(path, R"(<svg width="4" height="4"/>)");
    }
    // The curve names a picture without folder or extension, looked up beside each part's own
    // sprite. The null key means the original picture.
    const Node& root = LoadScene(R"({
        "Animator": {"controller": {"states": {"blink": {"parts": {"eyes": {"sprite": ["shut", null]}}}}}},
        "children": [{"name": "eyes", "SpriteRenderer": {"sprite": "pig/open.svg"}},
                     {"name": "eyes", "SpriteRenderer": {"sprite": "dog/open.svg"}},
                     {"name": "eyes", "SpriteRenderer": {"sprite": "fish/open.svg"}}]})");
    const auto shown = [&] {
        std::string names;
        for (const auto* eyes : root.GetComponentsInChildren<SpriteRenderer>()) names += eyes->GetSprite().Name() + ' ';
        return names;
    };

    // No frame has run yet: the first key applies on loading. The fish has no shut picture and
    // keeps the open one.
    EXPECT_EQ(shown(), "pig/shut.svg dog/shut.svg fish/open.svg ");
    Step(60);
    EXPECT_EQ(shown(), "pig/open.svg dog/open.svg fish/open.svg ");
}

TEST_F(AnimatorTest, InterfaceClipGoesOnFromTheLayoutsPlaceAndTheCodesColour) {
    const Node& root = LoadScene(R"({"Canvas": {}, "CanvasGroup": {},
        "Animator": {"controller": {"states": {"in": {"length": 0.2, "ease": "Linear", "parts": {
            ".": {"alpha": [0, 0.5]}, "Combo": {"y": [100, 0], "alpha": [0, 1]}}}}}},
        "children": [{"name": "Combo", "Image": {},
                      "RectTransform": {"anchor": [1, 1], "position": [-20, -30], "size": 50}}]})");
    Image& combo = Find<Image>();
    Step(4);
    // Set in the middle of the animation, with full alpha, to see that the curve scales the new
    // colour instead of restoring the old one.
    combo.SetColor(Color{1, 0, 0, 1});
    Step();
    // Five frames are half of 0.2 s, so the offset has gone from 100 to 50: -30 + 50 = 20.
    EXPECT_NEAR(combo.GetRectTransform().AnchoredPosition().y, 20, 0.01f);
    EXPECT_NEAR(combo.GetColor().A, 0.5f, 1e-3f);

    Step(10);
    EXPECT_LT(glm::distance(combo.GetRectTransform().AnchoredPosition(), {-20, -30}), 0.01f);
    EXPECT_EQ(combo.GetColor(), (Color{1, 0, 0, 1}));
    // The clip is over, yet its last alpha key stays in force.
    EXPECT_EQ(root.GetComponent<CanvasGroup>()->Alpha(), 0.5f);
}

TEST_F(AnimatorTest, BrokenControllerNamesItsFault) {
    // Each row pairs the contents of "states" with a fragment of the expected message. The last
    // two close the states early and add "transitions" beside them, so the braces appended by the
    // loop still balance. A comparison needs spaces around its sign, as in kBeast.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a": {"next": "b"}})", R"(states.a.next: no state "b")"},
        {R"({"a": {"length": 0}})", "states.a.length: expected more than 0"},
        {R"({"a": {"parts": {"leg": {"w": 1}}}})", "parts.leg.w: unknown property"},
        {R"({"a": {"parts": {"leg": {"x": []}}}})", "parts.leg.x: a curve needs"},
        {R"({"a": {"parts": {"leg": {"x": {"soon": 1}}}}})", "leg.x.soon: a key's time"},
        {R"({"a": {"parts": {"leg": {"sprite": "art/none.svg"}}}})", "art/none.svg"},
        {R"({"a": {}}, "transitions": [{"to": "a", "when": "Speed_f>1"}])", "transitions[0].when: expected"},
        {R"({"a": {}}, "transitions": [{"to": "a", "when": "A && B"}])", "transitions[0].when: expected"},
    };
    for (const auto& [states, fault] : cases) {
        try {
            LoadScene(R"({"Animator": {"controller": {"states": )" + states + "}}}");
            // Reached only if the broken controller loads without an error.
            ADD_FAILURE() << states;
        } catch (const Base::Error& error) {
            EXPECT_NE(std::string(error.what()).find(fault), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Engine
