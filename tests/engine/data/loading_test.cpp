/*
 * Loads JSON scenes and templates into a test world and checks the components that come out, then
 * the exact messages that broken files give. Animal and its helper types have fields of many
 * kinds: an enum, a shared settings file, references, a list, an optional number and an event.
 * Most loading tests build on the fixture's pig template by nesting, overriding or copying it. The
 * last two tests call the parser directly, for deep nesting and for very large objects.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/json_depth.h"
#include "engine/data/data.h"
#include "tests/support/test_world.h"

namespace Engine {
namespace {

// There is no enumerator for 0, so a 0 in a file is refused just as 3 and -1 are.
enum class Mood { Calm = 1, Angry = 2 };

struct Tuning {
    static void Describe(Schema<Tuning>& schema) { schema.Field("speed", &Tuning::Speed); }

    float Speed = 0;
};

struct Stop {
    static void Describe(Schema<Stop>& schema) { schema.Field("at", &Stop::At).Field("wait", &Stop::Wait); }

    Ref<Node> At;
    // Empty when the file leaves it out, which a plain number couldn't tell from 0. The type also
    // sets the accepted range, 0 to 255.
    std::optional<std::uint8_t> Wait;
};

struct Animal : Component {
    static void Describe(Schema<Animal>& schema) {
        schema.Field("mood", &Animal::Feeling).Field("tuning", &Animal::Settings).Field("mate", &Animal::Mate);
        schema.Field("route", &Animal::Route).Field("onPoke", &Animal::OnPoke).Method("Push", &Animal::Push);
    }

    // The event's own argument comes first and the file's "with" value second: Invoke({0, 2}) with
    // "Ann" leaves "Ann 2".
    void Push(Vector2 direction, const std::string& who) { Pushed = fmt::format("{} {}", who, direction.y); }

    Mood Feeling = Mood::Calm;
    // Animals that name the same file share one object, so a change through one would show in the
    // other.
    std::shared_ptr<Tuning> Settings;
    Ref<Animal> Mate;
    std::vector<Stop> Route;
    DataEvent<Vector2> OnPoke;
    std::string Pushed;
};

struct Piglet final : Animal {
    // Inherit brings in Animal's fields, which lets a Piglet take over data written for an Animal.
    static void Describe(Schema<Piglet>& schema) { schema.Inherit<Animal>().Field("age", &Piglet::Age); }

    int Age = 0;
};

class LoadingTest : protected Testing::TestWorld, public testing::Test {
protected:
    LoadingTest() : TestWorld(Testing::TypesWith<Animal, Piglet>()) {
        World.Assets().AddFile("tuning.json", R"({"speed": 6})");
        // Adding a file that refers to itself does no harm; the error comes when a scene uses it.
        World.Assets().AddFile("loop.json", R"({"template": "loop.json"})");
        // "Trough" is found by name two levels down and while inactive. Poking the pig activates
        // the trough and calls Push on the pig itself, which "." stands for.
        World.Assets().AddFile("pig.json", R"({"name": "Pig", // A comment.
            "Animal": {"tuning": "tuning.json", "route": [{"at": "Trough", "wait": 3}], "onPoke": [
                {"target": "Trough", "activate": true}, {"target": ".", "call": "Animal.Push", "with": "Ann"}]},
            "children": [{"name": "Sty", "children": [{"name": "Trough", "active": false}]}]})");
    }
};

TEST_F(LoadingTest, TemplatesNestAndAreOverridden) {
    const Node& root = LoadScene(R"({"children": [
        {"template": "pig.json"},
        {"template": "pig.json", "name": "Boar", "Animal": {"mood": 2, "mate": "Pig"},
         "overrides": {"Sty/Trough": {"tag": "Full"}}, "children": [{"name": "Tusk"}]},
        {"template": "pig.json", "name": "Statue", "Animal": null}]})");
    const auto animals = root.GetComponentsInChildren<Animal>();
    // The statue has none, since a null in place of a component removes the one from the template.
    ASSERT_EQ(animals.size(), 2);
    const Animal &pig = *animals[0], &boar = *animals[1];

    EXPECT_EQ(pig.Feeling, Mood::Calm);
    EXPECT_EQ(boar.Feeling, Mood::Angry);
    EXPECT_EQ(boar.Mate, &pig);
    // Compares pointers, not values: both name tuning.json.
    EXPECT_EQ(boar.Settings, pig.Settings);
    EXPECT_EQ(boar.Settings->Speed, 6);
    EXPECT_EQ(pig.Route[0].At->Tag(), "");
    EXPECT_EQ(boar.Route[0].At->Tag(), "Full");
    // Children added to an instance follow the template's own, so Tusk comes after Sty.
    EXPECT_EQ(root.Find("Boar/Tusk")->SiblingIndex(), 1);
}

TEST_F(LoadingTest, ASubclassTakesOverAnInheritedComponentWithItsFields) {
    const Node& root =
        LoadScene(R"({"template": "pig.json", "Piglet": {"replaces": "Animal", "age": 2, "onPoke": []}})");

    ASSERT_EQ(root.Components().size(), 1);
    EXPECT_EQ(Find<Piglet>().Age, 2);
    // The speed was set for the Animal in pig.json and survives the replacement, as the Piglet
    // doesn't mention tuning.
    EXPECT_EQ(Find<Piglet>().Settings->Speed, 6);
}

TEST_F(LoadingTest, ACopyRefersToItsOwnPartsAndKeepsOuterReferences) {
    // This mate is a template file, not a node of the scene, so it lies outside what is copied
    // below.
    Node& root = LoadScene(R"({"children": [{"template": "pig.json", "Animal": {"mate": "pig.json"}}]})");
    const Animal& original = Find<Animal>();

    Animal& copy = World.Instantiate(original, &root);
    // Runs both of the copy's actions. They must reach the copy's own trough and component and
    // leave the original's trough inactive and its Pushed empty.
    copy.OnPoke.Invoke({0, 2});

    EXPECT_EQ(copy.Pushed, "Ann 2");
    EXPECT_EQ(original.Pushed, "");
    EXPECT_EQ(copy.Route[0].At, copy.GetNode().Find("Sty/Trough"));
    EXPECT_EQ(copy.Route[0].Wait, 3);
    EXPECT_TRUE(copy.Route[0].At->ActiveInHierarchy());
    EXPECT_FALSE(original.Route[0].At->ActiveSelf());
    EXPECT_EQ(copy.Mate, original.Mate);
    // A template's component can be referred to but isn't live; an instance made from it is.
    EXPECT_FALSE(copy.Mate->IsActiveAndEnabled());
    EXPECT_TRUE(World.Instantiate(*copy.Mate).IsActiveAndEnabled());
}

TEST_F(LoadingTest, ABrokenFileGivesOneLineWithFileNodeAndField) {
    // Each pair holds the members written into the node Pen and the message expected after the
    // file's name. Paths run from the root node through component and field down to the list
    // index, as in Farm/Pen: Animal.route[0].wait.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Animal": {"mod": 1})", "Farm/Pen: Animal.mod: unknown field"},
        {R"("Anmal": {})", "Farm/Pen: Anmal: unknown component"},
        {R"("position": [1, 2])", "Farm/Pen: position: expected a list of 3 numbers"},
        {R"("Animal": {"mood": "Sad"})", R"(Farm/Pen: Animal.mood: Mood has no "Sad")"},
        {R"("Animal": {"mood": 3})", "Farm/Pen: Animal.mood: Mood has no value 3"},
        {R"("Animal": {"mood": 0})", "Farm/Pen: Animal.mood: Mood has no value 0"},
        {R"("Animal": {"mood": -1})", "Farm/Pen: Animal.mood: Mood has no value -1"},
        {R"("Animal": {"mate": "Nobody"})", R"(Farm/Pen: Animal.mate: no node "Nobody")"},
        {R"("Animal": {"mate": ".."})", "Farm/Pen: Animal.mate: Farm has no Animal"},
        {R"("Animal": {"mate": "A"}, "children": [{"name": "A"}, {"name": "A"}])",
         R"(Farm/Pen: Animal.mate: "A" may be Farm/Pen/A or Farm/Pen/A)"},
        {R"("Animal": {"route": [{"wait": 256}]})",
         "Farm/Pen: Animal.route[0].wait: expected a whole number from 0 to 255"},
        {R"("Animal": {"tuning": "gone.json"})", "Farm/Pen: Animal.tuning: gone.json: no such file"},
        {R"("Animal": {"onPoke": [{"target": ".", "call": "Animal.Pull"}]})",
         "Farm/Pen: Animal.onPoke[0].call: Farm/Pen has no method Animal.Pull"},
        {R"("template": "pig.json", "overrides": {"Barn": {}})", "Farm/Pen.overrides.Barn: no such node"},
        {R"("Piglet": {"replaces": "Animal"})", "Farm/Pen.Piglet.replaces: no such component"},
        {R"("template": "loop.json")", "Farm/Pen.template: loop.json: Node.template: loop.json: refers to itself"},
        {R"("tag": "a", "tag": "b")", R"(the key "tag" is repeated)"},
        {R"("tag": )" + std::string(150'000, '[') + std::string(150'000, ']'),
         "lists and objects nest deeper than 100"},
    };
    // Keeps step with the test world, which numbers its scenes test1.json, test2.json and so on.
    // It advances in the handler, so the expected number relies on each earlier case having
    // thrown.
    int scene = 0;
    for (const auto& [members, problem] : cases) {
        try {
            LoadScene(R"({"name": "Farm", "children": [{"name": "Pen", )" + members + "}]}");
            // Doesn't return as FAIL would, so the remaining cases still run.
            ADD_FAILURE() << members;
        } catch (const AssetError& error) {
            EXPECT_EQ(error.what(), fmt::format("scenes/test{}.json: {}", ++scene, problem));
        }
    }
    // A load that fails leaves no half-built root behind.
    EXPECT_EQ(World.Roots().size(), 1);
}

TEST(DataTest, NestingIsTakenUpToItsLimitAndRefusedBeyond) {
    // nested(2) is "[[]]".
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };

    EXPECT_NO_THROW(Data::Parse(nested(Base::kMaxJsonDepth), "deep.json"));
    EXPECT_THROW(Data::Parse(nested(Base::kMaxJsonDepth + 1), "deep.json"), AssetError);
}

// A watchdog, not a timing: the parse takes well under a second, where a cost that grew with the square of the
// members took minutes.
TEST(DataTest, AnObjectOfManyMembersLoadsInLinearTimeAndItsRepeatedKeyIsFound) {
    std::string members;
    // Each member ends in a comma, so the text is valid JSON only once `last` is appended.
    for (int member = 0; member < 300'000; ++member) members += fmt::format(R"("m{}": 0, )", member);
    const auto parse = [&](const std::string& last) {
        // EXPECT_EXIT runs this in a child process. The alarm's signal kills a child that is too
        // slow, which is no exit with a code and so fails the test instead of hanging it.
        alarm(30);
        try {
            const Data data = Data::Parse("{" + members + last + "}", "many.json");
            // The exit code carries the result to the parent: 0 for both members found, 1 for a
            // failed lookup, 2 for the expected message, 3 for another one.
            std::_Exit(data.Find("m299999") && data.Find("last") ? 0 : 1);
        } catch (const AssetError& error) {
            std::_Exit(std::string_view(error.what()) == R"(many.json: the key "m150000" is repeated)" ? 2 : 3);
        }
    };

    EXPECT_EXIT(parse(R"("last": 0)"), testing::ExitedWithCode(0), "");
    // The key stands halfway through the members and again at the very end, so the repeat is far
    // from the first.
    EXPECT_EXIT(parse(R"("m150000": 0)"), testing::ExitedWithCode(2), "");
}

}  // namespace
}  // namespace Engine
