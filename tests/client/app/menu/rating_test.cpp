/*
 * Feeds the rating and tournament panels hand-made leaderboards, and checks the rows and podium
 * they draw from them; the rate-us panel is checked by the analytics events its buttons send.
 * Board makes the input with scores that reveal which list an entry came from, and Rows turns the
 * tournament's nodes back into short strings to compare. The panels' refresh methods are called
 * directly, so no server answer is involved.
 */
#include "client/meta/rating/rate_us_panel.h"
#include "client/meta/rating/rating_panel.h"
#include "client/meta/rating/tournament_panel.h"
#include "client/services/stats/project_stats_provider.h"
#include "engine/ui/ui.h"
#include "shared/model/backend/responses.h"
#include "tests/client/app/menu/menu_fixture.h"

namespace Code::Meta {
namespace {

using Shared::Data::LeaderBoardEntry;

class RatingTest : public Testing::MenuFixture {
protected:
    void SetUp() override {
        EnterMenu();
        // Entries use the name as the id too, so an entry called "Me" is the player's own.
        Player().StringId = Player().NickName = "Me";
    }

    /// Each one's id is its name, and the scores fall by ten.
    static std::vector<LeaderBoardEntry> Entries(const Texts& names, int score) {
        std::vector<LeaderBoardEntry> entries;
        for (const std::string& name : names) {
            LeaderBoardEntry& entry = entries.emplace_back();
            entry.PlayerId = entry.Nickname = name;
            // Hands out the current score and lowers it for the next name: from 900, three names
            // get 900, 890 and 880.
            entry.Score = std::exchange(score, score - 10);
        }
        return entries;
    }

    static Shared::Data::LeaderBoardInfo Board(const Texts& top, const Texts& neighbours, int position) {
        Shared::Data::LeaderBoardInfo board;
        // The lists start far apart, at 900 and 50, so a score on the screen tells which of them
        // was used.
        board.TopEntries = Entries(top, 900);
        board.NeighbourEntries = Entries(neighbours, 50);
        board.PlayerPosition = position;
        return board;
    }

    /// "1 Ann 900", with "cup" or "own" for what marks the row.
    Texts Rows() const {
        Texts rows;
        for (const Engine::Node* row : NodeAt("TournamentPanel/Items").Children()) {
            // A row without PlaceData is the separator, which has no texts to read.
            if (!row->GetComponent<PlaceData>()) {
                rows.emplace_back("...");
                continue;
            }
            const auto text = [row](const char* name) {
                return row->Find(name)->GetComponent<Engine::Text>()->GetText();
            };
            // A colour other than the default one is what marks the player's row.
            rows.push_back(
                fmt::format("{} {} {}{}{}", text("Number"), text("Label"), text("Value"),
                            row->Find("Icon")->ActiveSelf() ? " cup" : "",
                            row->GetComponent<Engine::Image>()->GetColor() != Engine::Color() ? " own" : ""));
        }
        return rows;
    }
};

TEST_F(RatingTest, RatingShowsTheTopItHasAndThePlayersScoreFromEitherList) {
    auto& panel = Open<RatingPanel>();
    const auto fill = [&](const Shared::Data::LeaderBoardInfo& board) {
        Shared::Data::GetLeaderBoardResponse response;
        response.WorldLeaderBoard = board;
        panel.RefreshTopPlaces(response);
        panel.RefreshPlayer(response);
    };

    // Two entries for three podium places: the third shows the free-place text. "Me" is second in
    // the top list, hence 890.
    fill(Board({"Ann", "Me"}, {}, 2));
    EXPECT_EQ(TextsIn("Podium"), (Texts{"Ann", "900", "Me", "890", "Up for grabs", "0"}));
    EXPECT_EQ(TextsIn("RatingPanel/Own"), (Texts{"Me", "890", "2"}));

    // Now "Me" is in both lists, with 900 in the top and 50 - 10 = 40 among the neighbours; the
    // neighbour score is the one expected. The last 40 is the position.
    fill(Board({"Me"}, {"Bob", "Me"}, 40));
    EXPECT_EQ(TextsIn("RatingPanel/Own"), (Texts{"Me", "40", "40"}));

    Tap("RatingPanel/CloseButton");
    EXPECT_EQ(OpenPanels(), Texts{"MainPanel"});
}

TEST_F(RatingTest, TournamentNumbersItsRowsAroundThePlayerAndForgetsThemOnClosing) {
    auto& panel = Open<TournamentPanel>();
    auto board = Board({"Ann", "Bob", "Cy", "Di"}, {"Ed", "Me", "Flo"}, 40);
    EXPECT_FALSE(panel.CheckPlayerInTop(board.TopEntries));
    panel.InstanceTopPlaces(board.TopEntries);
    panel.InstanceSeparator();
    panel.InstanceNeighbourPlaces(board);
    // "Me" is the second neighbour and stands at 40, so the numbers run from 39 to 41. The cups
    // end after the third place.
    EXPECT_EQ(Rows(), (Texts{"1 Ann 900 cup", "2 Bob 890 cup", "3 Cy 880 cup", "4 Di 870", "...", "39 Ed 50",
                             "40 Me 40 own", "41 Flo 30"}));
    EXPECT_FALSE(IsShown("TournamentPanel/Empty"));

    Tap("TournamentPanel/CloseButton");
    // The reference from the first opening is used again below, so the test relies on reopening
    // giving the same panel.
    Open<TournamentPanel>();
    EXPECT_TRUE(IsShown("TournamentPanel/Empty"));

    // Fewer places than cups, and neighbours without the player.
    board = Board({"Me"}, {"Ed", "Flo"}, 7);
    EXPECT_TRUE(panel.CheckPlayerInTop(board.TopEntries));
    panel.InstanceTopPlaces(board.TopEntries);
    panel.InstanceNeighbourPlaces(board);
    // With no player among the neighbours to count back from, the numbers start at the board's
    // position, 7, and the row with that number is marked.
    EXPECT_EQ(Rows(), (Texts{"1 Me 900 cup own", "7 Ed 50 own", "8 Flo 40"}));
}

TEST_F(RatingTest, RatingNowReportsTheStoredResultAndLaterReportsZero) {
    Service<Services::IProjectStatsProvider>().SetRateUsResult(4);
    for (const char* button : {"RateButton", "LaterButton"}) {
        Open<RateUsPanel>(/*isInStack=*/true);
        Tap(button);
        EXPECT_EQ(OpenPanels(), Texts{"MainPanel"});
    }
    // Both rounds add to the same event list, so the values come in the order of the loop.
    EXPECT_EQ(EventValues("rate_us", Services::AnalyticsParameters::RATE_RESULT), (Texts{"4", "0"}));
}

}  // namespace
}  // namespace Code::Meta
