/*
 * Checks how `DependencyInjector` fills an object's injected fields from explicit arguments first
 * and from the container for the rest.
 */
#include "client/services/lifecycle/dependency_injector.h"

#include <gtest/gtest.h>

#include "base/log_capture.h"

namespace Code::Services {
namespace {

struct Hay {};
struct Water {};

struct Trough {
    static void Describe(Engine::Schema<Trough>& schema) { schema.Inject(&Trough::Food, &Trough::Drink); }

    Engine::Injected<Hay> Food;
    Engine::Injected<Water> Drink;
};

TEST(DependencyInjectorTest, ArgumentsGoBeforeTheContainersBindings) {
    const Base::LogCapture log;
    Engine::Container container(nullptr, nullptr);
    container.Bind<Hay>().To<Hay>();
    container.Bind<Water>().To<Water>();
    DependencyInjector injector(container);
    Trough trough;
    Hay special;

    // Just a `Hay` is passed, so `Food` points at that very object and `Drink` falls back to the
    // container.
    injector.InjectWithParameters(trough, special);
    EXPECT_EQ(&*trough.Food, &special);
    EXPECT_EQ(&*trough.Drink, &container.Resolve<Water>());

    // Injecting again replaces the earlier argument with the container's `Hay`.
    injector.Inject(trough);
    EXPECT_EQ(&*trough.Food, &container.Resolve<Hay>());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Try to inject 'Trough'"});
}

}  // namespace
}  // namespace Code::Services
