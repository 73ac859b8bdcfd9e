/*
 * Tests the client's side of the backend protocol against scripted HTTP answers: setting up the
 * storage, logging in, sending a request and saving the player. Answers are queued ahead and used
 * up in request order, so a test must queue them as the peer asks: version before storage, and for
 * a login the token, the storage and then the player. The fixture records the storage's status
 * changes. The player storage tests need no client, only a settings store.
 */
#include <cmath>
#include <functional>

#include "client/network/backend/app_meta_peer.h"
#include "client/network/backend/client_storage_container.h"
#include "client/network/backend/player_storage.h"
#include "client/network/routes/route_provider.h"
#include "shared/model/backend/requests.h"
#include "shared/model/backend/responses.h"
#include "shared/model/storage/storage_blob.h"
#include "tests/client/network/offline_client.h"
#include "tests/support/small_catalogue.h"

namespace Code::Network {
namespace {

using namespace Shared::Data;
using enum StorageContainerStatus;

class BackendTest : public Testing::OfflineClientTest {
protected:
    BackendTest() {
        Service<IRouteProvider>().SetRoute(
            Route{.BackendProtocol = "https", .BackendAddress = "meta", .BackendPort = 443});
        _listening = Peer.OnStorageStatusChanged().Connect([this](auto status) { Statuses.push_back(status); });
    }

    void AnswerVersions(std::string database, std::string backend) {
        GetCurrentStorageVersionResponse response;
        response.CurrentDatabaseVersion = std::move(database);
        response.CurrentBackendVersion = std::move(backend);
        Http.Answer(response);
    }

    static GetStorageHttpResponse Download(Velmor::Bytes blob = StorageBlob::Pack(Testing::SmallCatalogue::Load())) {
        GetStorageHttpResponse response;
        response.SerializedAndCompressedStorage = std::move(blob);
        return response;
    }

    // Returns the very object that the container holds, so a test can tell by pointer whether it
    // was kept or replaced.
    std::shared_ptr<DataStorage> HoldOwnCopy() {
        const auto own = std::make_shared<DataStorage>();
        own->DatabaseVersion = "db";
        own->ServerVersion = "1.0";
        Storage.Initialize(own);
        return own;
    }

    AppMetaPeer& Peer = dynamic_cast<AppMetaPeer&>(Service<IAppMetaPeerFactory>().Get());
    ClientStorageContainer& Storage = Service<ClientStorageContainer>();
    std::vector<StorageContainerStatus> Statuses;

private:
    // Declared after Statuses, so it is destroyed before the list that its callback fills.
    Base::Connection _listening;
};

TEST_F(BackendTest, TheStorageIsDownloadedLinkedAndDownloadedAgainNextTime) {
    for (int battle = 0; battle < 2; ++battle) {
        // Empty versions too are unlike the absent ones of a download.
        AnswerVersions("", "");
        Http.Answer(Download());
        EXPECT_TRUE(Await(Peer.TrySetupStorage()));
    }

    EXPECT_EQ(Statuses, (std::vector{CheckingUpdates, Updated, CheckingUpdates, Updated}));
    // Indexes 2 and 3 belong to the second round, which shows that both the version and the
    // storage are asked for anew.
    EXPECT_EQ(Http.Requests.at(2).Url, "https://meta:443/Region/GetStorageVersion");
    EXPECT_EQ(Http.Requests.at(3).Url, "https://meta:443/Storage/GetStorage");
    ASSERT_TRUE(Storage.IsReadyForRequests());
    // The spawn points are reached through their map, which works only when the downloaded tables
    // have been linked to each other.
    EXPECT_EQ(std::ranges::distance(Storage.GetStorage()->Maps.At(9).SpawnPoints), 3);
}

TEST_F(BackendTest, TheOwnCopyIsKeptOnlyWhileBothVersionsMatch) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"db2", "1.0", false}, {"db", "1.1", false}, {"db", "1.0", true}};
    for (const auto& [database, backend, isKept] : cases) {
        const auto own = HoldOwnCopy();
        AnswerVersions(database, backend);
        // When the versions match no download is queued, so a needless storage request would find
        // no answer.
        if (!isKept) Http.Answer(Download());

        EXPECT_TRUE(Await(Peer.TrySetupStorage()));
        EXPECT_EQ(Storage.GetStorage() == own, isKept) << database << ' ' << backend;
    }
}

TEST_F(BackendTest, AFailedUpdateKeepsTheOldStorageAndTheNextOneWorks) {
    const auto own = HoldOwnCopy();
    // Expects the status to tell of the failure while the container stays ready and still holds
    // the same object as before.
    const auto expectFailure = [&](std::string_view line) {
        EXPECT_FALSE(Await(Peer.TrySetupStorage()));
        EXPECT_TRUE(Log.Contains(line)) << line;
        EXPECT_EQ(Storage.Status(), OperationFailed);
        EXPECT_TRUE(Storage.IsReadyForRequests() && Storage.GetStorage() == own);
    };

    // No answer is queued yet, so the version request itself fails.
    expectFailure("Error getting storage version: Nobody there");
    AnswerVersions("new", "new");
    Http.Refuse("Not for you");
    expectFailure("Error getting storage: Not for you");
    AnswerVersions("new", "new");
    // The request succeeds here, but three stray bytes cannot be unpacked into a storage.
    Http.Answer(Download({1, 2, 3}));
    expectFailure("Storage update failed: ");
    const auto faulty = [](auto change) {
        DataStorage tables = Testing::SmallCatalogue::Load();
        change(tables);
        return Download(StorageBlob::Pack(tables));
    };
    // These blobs unpack properly and must be refused for the values they hold. NAN deserves its
    // own case: ordered comparisons with it are false, so a check for too low or too high would
    // let it pass.
    const std::pair<std::function<GetStorageHttpResponse()>, std::string_view> refused[] = {
        {[&] { return faulty([](DataStorage& t) { t.SpawnPoints.begin()->PositionX = NAN; }); },
         "SpawnPoints 1 holds the place (nan, "},
        {[&] { return faulty([](DataStorage& t) { t.CharactersOnMap.begin()->PositionZ = -1200; }); }, ", 0, -1200)"},
        {[&] { return faulty([](DataStorage& t) { t.Characters.begin()->MoveSpeed = INFINITY; }); },
         "MoveSpeed inf, past the bounds of 0 to 100"},
        {[&] { return faulty([](DataStorage& t) { t.PickUps.begin()->PickUpTimeSec = -1; }); },
         "PickUpTimeSec -1, past the bounds of 0 to 3600"},
    };
    for (const auto& [download, line] : refused) {
        AnswerVersions("new", "new");
        Http.Answer(download());
        expectFailure(line);
    }

    AnswerVersions("new", "new");
    Http.Answer(Download());
    EXPECT_TRUE(Await(Peer.TrySetupStorage()));
}

TEST_F(BackendTest, AnUpdateNeedsARouteAndWaitsForNoOtherDownload) {
    AnswerVersions("new", "new");
    // Keeps the storage response open, so the first update is still under way when the second is
    // asked for. The second gives false at once, and the count of 2 requests, one for the version
    // and one for the storage, shows that it sent none.
    const auto download = Http.AnswerLater();
    const Base::Task<bool> first = Peer.TrySetupStorage();

    EXPECT_FALSE(Peer.TrySetupStorage().Result());
    EXPECT_EQ(Http.Requests.size(), 2);
    download.TrySetResult(Velmor::BinarySerializer().Serialize(Download()));
    EXPECT_TRUE(Await(first));

    Service<IRouteProvider>().SetRoute(std::nullopt);
    EXPECT_EQ(FailureOf(Peer.TrySetupStorage()), "_route is null");
}

TEST_F(BackendTest, LoggingInTakesOverTheBackendsPlayerAndSession) {
    Player player;
    player.StringId = "p-1";
    player.GuestId = "guest-1";
    PlayerWalletItem coins;
    coins.Id = 1;
    coins.Quantity = 250;
    player.WalletItems.Add(coins);
    const Base::Guid session = Base::Guid::NewGuid();
    // With an own copy whose versions match, the storage step of the login needs no download, so
    // three answers are enough.
    HoldOwnCopy();
    Http.Answer(GetAuthTokenResponse());
    AnswerVersions("db", "1.0");
    Http.Answer(InitializationResponse(player, session));

    Await(Peer.Connect());

    EXPECT_EQ(Service<ICurrentSessionProvider>().SessionId(), session);
    EXPECT_EQ(Service<IClientPlayerStorage>().Get()->StringId, "p-1");
    EXPECT_EQ(Client->Device.Settings.GetString("GuestId"), "guest-1");
    // The balance is the quantity of the wallet item with id 1.
    EXPECT_EQ(Client->DefaultParameters, (decltype(Client->DefaultParameters){
                                             {"profile_id", "p-1"}, {"soft_currency_balance", std::int64_t{250}}}));

    // Later requests carry the session, and their responses change only the groups that they name.
    GetPlayerResponse change;
    change.SerializationRules = SerializationRules::ProfileCustomization;
    change.Player.emplace().AvatarId = 4;
    Http.Answer(change);
    Await(Peer.SendRequest<GetPlayerResponse>(GetPlayerRequest()));
    EXPECT_EQ(Testing::Decode<Base::Guid>(Http.Requests.back().Body), session);
    EXPECT_EQ(Service<IClientPlayerStorage>().Get()->AvatarId, 4);
    // The player in the response has an empty wallet, but the rules name only the customisation
    // group, so the wallet item from the login stays.
    EXPECT_EQ(Service<IClientPlayerStorage>().Get()->WalletItems.Count(), 1);
}

TEST_F(BackendTest, ALoginFailsAtTheStepThatWasRefusedButNotForWantOfTheStorage) {
    Http.Refuse("No token");
    EXPECT_EQ(FailureOf(Peer.Connect()), "AuthToken get error: No token");

    Http.Answer(GetAuthTokenResponse());
    // Refuses the version request. The login goes on to the player regardless, and the progress
    // list below shows the storage step without a failure.
    Http.Refuse("No storage");
    Http.Refuse("No player");
    EXPECT_EQ(FailureOf(Peer.Connect()), "Initialization error: No player");

    EXPECT_EQ(Client->ProgressReports,
              (std::vector<std::string>{"8_Auth_token_receiving", "8_Auth_token_receiving: No token",
                                        "8_Auth_token_receiving", "9_Storage_setup", "10_Initialization_request",
                                        "10_Initialization_request: No player"}));
}

TEST(PlayerStorageTest, OnlyASavedPlayerOutlivesTheRun) {
    Platform::SettingsStore settings;
    PlayerStorage storage(settings);
    EXPECT_EQ(Testing::ErrorOf([&] { storage.Save().Result(); }), "Player is null");

    storage.Set(std::make_shared<Player>());
    storage.Get()->NickName = "Ann";
    // A new PlayerStorage over the same settings acts as a restart. The player that was set, and
    // the name given to it, exist only in memory until Save.
    EXPECT_EQ(PlayerStorage(settings).Get(), nullptr);

    storage.Save().Result();
    PlayerStorage restarted(settings);
    EXPECT_EQ(restarted.Get()->NickName, "Ann");
    // Repeated calls give the same object rather than reading a fresh one, so a change made
    // through one is seen through the other.
    EXPECT_EQ(restarted.Get(), restarted.Get());
}

TEST(PlayerStorageTest, AnUnreadablePlayerIsSetAsideAndTheGameStartsWithoutOne) {
    const Base::LogCapture log;
    Platform::SettingsStore settings;
    settings.SetString("my-player", "{\"NickName\": ");

    // The JSON breaks off after the colon. Reading it must give no player rather than throw, with
    // the raw text kept under a second key and one error logged.
    EXPECT_EQ(PlayerStorage(settings).Get(), nullptr);
    EXPECT_EQ(settings.GetString(PlayerStorage::UnreadablePlayerKey), "{\"NickName\": ");
    EXPECT_EQ(log.Errors().size(), 1);
}

}  // namespace
}  // namespace Code::Network
