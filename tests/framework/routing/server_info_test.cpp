#include "base/manual_time.h"
#include "framework/routing/router_messages.h"
#include "tests/support/wire.h"

namespace Velmor {
namespace {

using namespace Testing;
using Ports = std::vector<std::uint16_t>;
using Texts = std::vector<std::string>;

ServerInfo Accepting(std::string versions) {
    ServerInfo server;
    server.ClientVersion = std::move(versions);
    return server;
}

TEST(ServerInfoTest, PortsConvertBetweenNumbersAndText) {
    const ServerIdentity listed("host", Ports{7000, 7001}, ServerRole::GameServer);
    const ServerIdentity parsed("host", "7000, 7001", ServerRole::GameServer);

    EXPECT_EQ(listed.PortsString, "7000,7001");
    EXPECT_EQ(parsed.Ports, listed.Ports);
    EXPECT_FALSE(listed.Equals(parsed));
    EXPECT_TRUE(listed.Equals(ServerInfo(listed, "", "", 0, 0).Identity()));
    EXPECT_EQ(listed.ToString(), "GameServer://host:[70007001]");
    EXPECT_EQ(ServerInfo(parsed, "", "", 0, 0).GetLessLoadedPort(), 7000);

    EXPECT_THROW(ServerIdentity("host", "", ServerRole::GameServer), Base::FormatError);
    for (const std::string text : {"", " ", "1,", "65536", "-1", "7x"}) {
        EXPECT_EQ(ErrorOf([&] { ServerIdentity::GetAsUshortList(text); }),
                  "Can not parse string as List<ushort> " + text);
    }
}

TEST(ServerInfoTest, VersionsAreTrimmedAndIntersectInTheFirstOrder) {
    EXPECT_EQ(Accepting(" 1.2 ,, 1.3 ").ClientVersionList(), (Texts{"1.2", "1.3"}));
    EXPECT_EQ(GetVersionIntersection(Accepting("1.4,1.2,1.3,1.4"), Accepting("1.3,1.4")), (Texts{"1.4", "1.3"}));
    EXPECT_EQ(GetVersionIntersection(Accepting("1.2,1.3"), Accepting("1.3,1.4")), Texts{"1.3"});
    EXPECT_FALSE(AreVersionsIntersect(Accepting("1.2,"), Accepting("1.4,")));
}

TEST(ServerInfoTest, OnlyAnApprovedServerThatReportedLatelyIsActual) {
    Base::ManualTime time;
    ServerInfo server;
    server.IsApproved = true;
    EXPECT_FALSE(server.IsActual(1000));

    server.ActualizedOn = time.UtcNow();
    time.Advance(std::chrono::seconds(1));
    EXPECT_TRUE(server.IsActual(1001));
    EXPECT_FALSE(server.IsActual(1000));
    server.IsApproved = false;
    EXPECT_FALSE(server.IsActual(1001));
}

TEST(ServerInfoTest, UrlPrefersHttps) {
    EXPECT_EQ(UrlHelper::GetUrl(80, 0, "host"), "http://host:80");
    EXPECT_EQ(UrlHelper::GetUrl(80, 443, "host"), "https://host:443");
}

TEST(ServerInfoTest, RouterMessages) {
    const auto text = [](std::string value) { return Hex(Encode(value)); };
    const ServerIdentity identity("a", Ports{7}, ServerRole::GameServer);
    const std::string identityHex = "03, 01 61, 01 01 07 00, 01 37";
    ServerInfo server(identity, "n", "r", 80, 443);
    server.Id = 9;
    server.ClientVersion = "v";
    server.IsApproved = true;
    server.PeerCount = 5;

    ExpectWire(GetServerInfoListRequest(true),
               "00*16, 18 53 65 72 76 65 72 2f 47 65 74 53 65 72 76 65 72 49 6e 66 6f 4c 69 73 74, 01");
    ExpectWire(GetServerInfoListResponse({server}),
               "00 00, 01 01, 01 09, 01 61, 01 37, 03, 01 6e, 01 72, 01 76, 00*8, 01, 01 05, 50 00, bb 01");
    ExpectWire(
        ActualizeServerOnRouterRequest(identity, "n", "r", 5, 80, 443),
        fmt::format("00*16 {} {}, 01 6e, 01 72, 01 05, 50 00, bb 01", text("Server/ActualizeServer"), identityHex));
    ExpectWire(GetBundleUriRequest(identity), fmt::format("00*16 {} {}", text("Server/GetBundleUri"), identityHex));
    ExpectWire(GetBundleUriResponse("a"), "00 00 01 61");
}

}  // namespace
}  // namespace Velmor
