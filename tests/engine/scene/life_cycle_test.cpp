/*
 * Checks the order of component callbacks through loading, frames, errors, unloading and shutdown.
 * Each Witness writes its callbacks into a shared Journal as "node.event", and a test compares the
 * text taken from it. Actions put into On run inside a callback, which lets a test spawn, destroy
 * or throw at an exact moment.
 */
#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

struct Journal {
    // Empties the journal, so each check covers only what happened since the last one.
    std::string Take() { return std::exchange(Text, {}); }

    std::string Text;
};

/// Writes each callback into the journal, and runs the action that a test has set for it.
class Witness final : public Component {
public:
    static void Describe(Schema<Witness>& schema) {
        schema.Field("friend", &Witness::Friend).Inject(&Witness::_journal);
    }

    // Ends in a journal entry if it is ever resumed, which shows whether a wait outlived its
    // witness.
    Base::Task<> NoteAfter(Base::Task<> wait) {
        co_await wait;
        Note("resumed");
    }

    void Note(const std::string& event) {
        _journal->Text += fmt::format("{}.{} ", GetNode().Name(), event);
        // Taken out of the map before it runs, so an action runs once, even when it throws or its
        // event comes again.
        if (const auto action = On.extract(event)) action.mapped()();
    }

    Ref<Witness> Friend;
    std::map<std::string, std::function<void()>> On;
    Base::Connection Subscription;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnSceneReady() override { Note("ready"); }
    void OnStart() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnApplicationQuit() override { Note("quit"); }
    // The suffix tells whether the friend could still be reached at this moment.
    void OnDestroy() override { Note(Friend ? "destroy+" + Friend->GetNode().Name() : "destroy"); }

    Injected<Journal> _journal;
};

// Journal is the first base and so is destroyed after TestWorld: witnesses that go down with the
// world can still write.
class LifeCycleTest : protected Journal, protected Testing::TestWorld, public testing::Test {
protected:
    LifeCycleTest() : TestWorld(Testing::TypesWith<Witness>()) {
        Services().Bind<Journal>().ToInstance<Journal>(*this);
    }

    /// Two witnesses that know each other, past their first frame.
    Node& LoadPair() {
        Node& root = LoadScene(R"({"children": [
            {"name": "a", "Witness": {"friend": "b"}}, {"name": "b", "Witness": {"friend": "a"}}]})");
        a = root.Child(0).GetComponent<Witness>();
        b = root.Child(1).GetComponent<Witness>();
        // Drops the entries made while loading, so tests begin with an empty journal.
        Take();
        return root;
    }

    Ref<Witness> a, b;
};

TEST_F(LifeCycleTest, CallbacksComeInOrderAndOnlyToWhatWasActivated) {
    const auto loaded = World.SceneLoaded().Connect([&](Scene&) { Text += "loaded "; });
    const Node& root = LoadScene(R"({"children": [
        {"name": "a", "Witness": {}},
        {"name": "off", "Witness": {"enabled": false}},
        {"name": "hidden", "active": false, "Witness": {}}]})");
    // The disabled witness is created and told that the scene is ready, but not enabled or
    // started. The one on a hidden node gets nothing at all.
    EXPECT_EQ(Take(), "loaded a.create off.create a.enable a.ready off.ready a.start a.update a.late ");

    Step();
    EXPECT_EQ(Take(), "a.fixed a.update a.late ");

    root.Child(0).SetActive(false);
    root.Child(0).SetActive(true);
    // Both come at once, without a step, and neither create nor start is repeated.
    EXPECT_EQ(Take(), "a.disable a.enable ");

    UnloadScene(root);
    // Never enabled, "off" is destroyed without a disable.
    EXPECT_EQ(Take(), "a.disable a.destroy off.destroy ");
}

TEST_F(LifeCycleTest, AFrameSurvivesSpawningDestroyingAndErrors) {
    LoadPair();
    a->On["fixed"] = [&] {
        // The copy still has the name of b while it is created, so "b.create b.enable" in the
        // journal belong to c.
        World.Instantiate(*b).GetNode().SetName("c");
        b->GetNode().Destroy();
        b->GetNode().Destroy();
        throw Base::Error("broken");
    };

    Step();

    // The error ends only the callback that threw. b, though destroyed twice, finishes the frame
    // and goes once at its end; c joins after the fixed updates.
    EXPECT_EQ(Take(),
              "a.fixed b.create b.enable b.fixed c.start a.update b.update c.update a.late b.late c.late "
              "b.disable b.destroy+a ");
    EXPECT_EQ(Log.Errors(), std::vector<std::string>{"Unhandled error in Witness of Test1/a: broken"});
    EXPECT_FALSE(a->Friend);
    EXPECT_THROW(a->Friend->GetNode(), Base::MissingValueError);
}

TEST_F(LifeCycleTest, ANodeThatHidesItselfWhileCreatedIsNeverEnabled) {
    const Node& root = LoadScene(R"({"children": [{"name": "a", "active": false, "Witness": {}}]})");
    Find<Witness>().On["create"] = [&] { root.Child(0).SetActive(false); };

    root.Child(0).SetActive(true);
    Step();

    EXPECT_EQ(Take(), "a.create ");
}

TEST_F(LifeCycleTest, AnUnloadedSceneLeavesNothingPending) {
    const Node& root = LoadPair();
    Base::Signal<> signal;
    const Base::CompletionSource<> source;
    // Captures a plain pointer, so the connection has to end together with the witness that holds
    // it.
    a->Subscription = signal.Connect([witness = a.Get()] { witness->Note("signalled"); });
    a->NoteAfter(Base::Time::Delay(1s));
    a->NoteAfter(World.WaitSeconds(1));
    b->NoteAfter(source.GetTask());
    // Completes the wait of b in the middle of unloading, while b itself has not been disabled
    // yet. It must not resume even then.
    a->On["disable"] = [&] { source.TrySetResult(); };

    UnloadScene(root);
    signal.Raise();
    // Longer than both delays of a, in real and in game time.
    Advance(2s);

    EXPECT_EQ(Take(), "a.disable a.destroy+b b.disable b.destroy+a ");
    EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(LifeCycleTest, TheOldSceneIsGoneBeforeTheNextOneStartsAndOwnsNewObjects) {
    LoadPair();
    World.Assets().AddFile("scenes/next.json", R"({"name": "n", "Witness": {"enabled": false}})");
    const auto loaded = World.SceneLoaded().Connect([&](Scene& scene) { World.SetActiveScene(scene); });

    World.UnloadScene("Test1");
    World.LoadScene("Next");
    // Both calls only take effect in the next step.
    EXPECT_EQ(Take(), "");
    Step();

    EXPECT_EQ(Take(), "a.disable a.destroy+b b.disable b.destroy+a n.create n.ready ");
    // The handler above made the new scene the active one, and that is where the copy goes.
    EXPECT_EQ(World.Instantiate(Find<Witness>()).GetNode().GetScene()->Name(), "Next");
}

TEST_F(LifeCycleTest, GameTimeIsClampedAndScaled) {
    LoadPair();
    Time.Advance(10s);
    World.Frame();
    // One frame of 10 s moves the game by no more than the limit, while the unscaled time keeps
    // all of it.
    EXPECT_FLOAT_EQ(World.GetClock().DeltaTime(), Clock::kMaxDeltaTime);
    EXPECT_FLOAT_EQ(World.GetClock().UnscaledTime(), 10);

    World.GetClock().SetTimeScale(0.5f);
    const Base::Task<> wait = World.WaitSeconds(1);
    // At half speed one game second takes 2 s: not over after 1.9, over after 2.
    Advance(1900ms);
    EXPECT_FALSE(wait.IsCompleted());
    Advance(100ms);
    EXPECT_TRUE(wait.IsCompleted());
}

TEST(WorldTest, QuitComesBeforeAnyDestruction) {
    // Outside the block, so it outlives the world and receives the entries of its destruction.
    Journal journal;
    {
        Testing::TestWorld world(Testing::TypesWith<Witness>());
        world.Services().Bind<Journal>().ToInstance(journal);
        world.World.Project().Root().AddComponent<Witness>();
        world.LoadScene(R"({"name": "s", "Witness": {}})");
        journal.Take();
    }
    // Everyone hears of the quit first, the project before the scene. The scene is then taken down
    // before the project, whose objects last longest.
    EXPECT_EQ(journal.Text, "Project.quit s.quit s.disable s.destroy Project.disable Project.destroy ");
}

}  // namespace
}  // namespace Engine
