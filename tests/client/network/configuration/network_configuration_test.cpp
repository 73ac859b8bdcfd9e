/*
 * Asks a NetworkConfiguration for its nine endpoint values under each of four connect modes and
 * compares the answers, joined into one string, with the expected one.
 */
#include "client/network/configuration/network_configuration.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/errors.h"

namespace Code::Network {
namespace {

/// Each answer, or "-" for an endpoint that the mode doesn't have.
template <class... Getters>
std::string Answers(const NetworkConfiguration& configuration, Getters... getters) {
    const auto answer = [&](auto getter) -> std::string {
        try {
            // The brackets keep an empty answer, "[]", apart from a refused one, "-".
            return fmt::format("[{}]", (configuration.*getter)());
        } catch (const Base::ArgumentOutOfRangeError&) {
            return "-";
        }
    };
    return (answer(getters) + ...);
}

TEST(NetworkConfigurationTest, EachModeAnswersOnlyWithItsOwnEndpoints) {
    // The answers stand in the order of the getters passed below. Game server address and port
    // never throw here: Pair and Cluster give an empty text and 0, while the game server's HTTP
    // port is refused in both.
    const std::pair<ConnectType, std::string> cases[] = {
        {ConnectType::DebugServer, "[router][http][debug][1][game][2][3]--"},
        {ConnectType::Standalone, "[router][http][debug][1][game][2][3]--"},
        {ConnectType::Pair, "[router][https][pair][4][][0]-[maker][5]"},
        {ConnectType::Cluster, "[router]---[][0]---"},
    };
    for (const auto& [mode, expected] : cases) {
        using C = NetworkConfiguration;
        // The values differ from one another, so a getter that reads the wrong field shows up in
        // the string.
        const C configuration({mode, "router", "http", "debug", 1, "game", 2, 3, "https", "pair", 4, "maker", 5});

        EXPECT_EQ(Answers(configuration, &C::RouterUrl, &C::GetBackendProtocol, &C::GetBackendAddress,
                          &C::GetBackendPort, &C::GetGameServerAddress, &C::GetGameServerPort,
                          &C::GetGameServerHttpPort, &C::GetMatchMakerAddress, &C::GetMatchMakerPort),
                  expected);
    }
}

}  // namespace
}  // namespace Code::Network
