/*
 * Tests dependency injection with a barn scene, where a farmer and a cow need each other and a
 * bell component asks for the cow. The objects note what they could already see when they were
 * injected or created, so a test can check the order of those steps afterwards. The end of a
 * service's life is read from the log.
 */
#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace Engine {
namespace {

struct IFeeder {
    virtual ~IFeeder() = default;
};
struct IMilker {
    virtual ~IMilker() = default;
};
struct Cow;

struct Farmer final : IFeeder, IMilker {
    explicit Farmer(Cow& cow) : Owns(cow) {}

    Cow& Owns;
};

// Closes the cycle: Farmer needs its cow to be constructed, while Cow receives its milker by field
// injection, once it exists.
struct Cow final : IDisposable, Base::TaskScope {
    static void Describe(Schema<Cow>& schema) { schema.Inject(&Cow::Milker); }

    void OnInjected() { KnewItsMilker = static_cast<bool>(Milker); }
    void Dispose() override { Base::Log::Info("cow disposed, grazing {}", Base::EnumName(Grazing.Status())); }
    // Nothing ever completes this source, so the task can only end by being cancelled.
    Base::Task<> Graze() { co_await Base::CompletionSource<>().GetTask(); }

    Injected<IMilker> Milker;
    bool KnewItsMilker = false;
    Base::Task<> Grazing = Graze();
};

struct Bell final : Component {
    static void Describe(Schema<Bell>& schema) { schema.Inject(&Bell::Wearer); }

    // True only if the bell was injected before its creation, with a cow that had its own milker
    // by then.
    void OnCreate() override { SawMilker = static_cast<bool>(Wearer->Milker); }

    Injected<Cow> Wearer;
    bool SawMilker = false;
};

struct BarnInstaller final : Installer {
    void InstallBindings(Container& container) override {
        container.Bind<IFeeder, IMilker>().To<Farmer, Cow>();
        container.Bind<Cow>().To<Cow>();
    }
};

class ContainerTest : protected Testing::TestWorld, public testing::Test {
protected:
    ContainerTest() : TestWorld(Testing::TypesWith<Bell, BarnInstaller>()) {}

    Container& LoadBarn(const std::string& children = "") {
        return LoadScene(R"({"BarnInstaller": {}, "children": [)" + children + "]}").GetScene()->GetContainer();
    }
};

TEST_F(ContainerTest, ResolvesCyclesAndSharesOneObjectBetweenContracts) {
    Container& barn = LoadBarn();

    auto& farmer = dynamic_cast<Farmer&>(barn.Resolve<IFeeder>());

    // &farmer converts to IMilker*, so this compares the same base of one object, although the
    // farmer was resolved as IFeeder.
    EXPECT_EQ(&*farmer.Owns.Milker, &farmer);
    EXPECT_TRUE(farmer.Owns.KnewItsMilker);
    // The scene's container also reaches the world's own services, but its bindings stay out of
    // theirs.
    EXPECT_EQ(&barn.Resolve<Clock>(), &World.GetClock());
    EXPECT_FALSE(Services().HasBinding<Cow>());
}

TEST_F(ContainerTest, AMissingBindingNamesTheContractAndWhoAsked) {
    try {
        LoadScene(R"({"Bell": {}})");
        FAIL();
    } catch (const Base::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Nothing is bound to Cow, which Bell asks for");
    }
}

TEST_F(ContainerTest, ComponentsAreFoundMadeOrCopiedAndInjectedBeforeTheyAreCreated) {
    World.Assets().AddFile("bell.json", R"({"Bell": {}})");
    Container& found = LoadBarn(R"({"active": false, "Bell": {}})");
    Container& made = LoadBarn();
    Container& copied = LoadBarn();
    found.Bind<Bell>().ToComponentInScene<Bell>();
    made.Bind<Bell>().ToNewNode<Bell>();
    copied.Bind<Bell>().ToTemplate(Ref(World.Assets().Template("bell.json").GetComponent<Bell>()));

    EXPECT_EQ(&*found.Resolve<Bell>().Wearer, &found.Resolve<Cow>());
    EXPECT_TRUE(made.Resolve<Bell>().SawMilker);
    EXPECT_TRUE(copied.Resolve<Bell>().SawMilker);
    // The made and the copied bell. The found one sits on an inactive node, and the template's own
    // is in no scene.
    EXPECT_EQ(World.FindComponents<Bell>().size(), 2);
}

TEST_F(ContainerTest, ATransientBelongsToWhoeverSharedIt) {
    Services().Bind<std::string>().ToTransient<std::string>();
    const auto first = Services().ResolveShared<std::string>();

    EXPECT_NE(first, Services().ResolveShared<std::string>());
    // The container keeps no reference to a transient, so the caller's is the sole owner.
    EXPECT_EQ(first.use_count(), 1);
}

TEST_F(ContainerTest, ServicesLoseTheirTasksAndAreDisposedWithTheirScene) {
    Container& barn = LoadBarn(R"({"Bell": {}})");

    UnloadScene(barn.Resolve<Scene>().Root());

    // The status shows that tasks are cancelled before Dispose runs, and the single line that the
    // cow is disposed once.
    EXPECT_EQ(Log.Lines(), std::vector<std::string>{"cow disposed, grazing Canceled"});
}

}  // namespace
}  // namespace Engine
