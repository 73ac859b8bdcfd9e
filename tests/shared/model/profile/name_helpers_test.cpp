/*
 * Pins the rules for nicknames: which characters pass, how length is measured, how a typed name is
 * repaired and what the generators return. Length counts UTF-16 units, not bytes, and 4 to 20 are
 * accepted. A generated nickname has to pass the same judgement as a typed one.
 */
#include "shared/model/profile/name_helpers.h"

#include "tests/support/wire.h"

namespace Shared::Data {
namespace {

using namespace NameHelpers;
using enum ChangeNameResult;

// Two UTF-16 units, and four bytes.
const std::string kSheep = "\U0001F411";

std::string Letters(std::size_t count) {
    return std::string(count, 'a');
}

TEST(NameHelpersTest, JudgesCharactersFirstAndThenUtf16Length) {
    // Letters(29) with "!" is both too long and illegal, and the answer is IllegalCharacters.
    // Three é take six bytes but count as three units, so they are too short.
    const std::pair<std::string, ChangeNameResult> cases[] = {
        {Letters(3), TooShort},
        {Letters(4), Ok},
        {Letters(20), Ok},
        {Letters(21), TooLong},
        {"ééé", TooShort},
        {kSheep + kSheep, Ok},
        {Letters(19) + kSheep, TooLong},
        {Letters(29) + "!", IllegalCharacters},
        {"bot_ann", IllegalCharacters},
        {"Bot_a-n=?", Ok},
        {GenerateNickName(), Ok},
    };
    for (const auto& [name, result] : cases) EXPECT_EQ(GetChangeNameResult(name), result) << name;
}

TEST(NameHelpersTest, ClearsDeniedCharactersAndCutsBetweenWholeOnes) {
    EXPECT_EQ(GetClearName(R"(bot_\" ,./!@#$%^&*';+():|[]`é)"), "bot_é");
    EXPECT_EQ(GetClearName(Letters(20) + "!"), Letters(20));
    // A cut leaves 19 units although 20 pass uncut, so 25 letters become 19.
    EXPECT_EQ(GetClearName(Letters(25)), Letters(19));
    EXPECT_EQ(GetClearName(Letters(17) + kSheep + "bb"), Letters(17) + kSheep);
    // The sheep takes units 19 and 20; a cut after 19 would split it, so it goes whole.
    EXPECT_EQ(GetClearName(Letters(18) + kSheep + "b"), Letters(18));
    EXPECT_EQ(Testing::ErrorOf([] { GetClearName("a b c"); }), "Minimum length is 4");
}

TEST(NameHelpersTest, GeneratesANicknameAndDrawsOneOfTheBots) {
    const std::string nickname = GenerateNickName();
    EXPECT_TRUE(nickname.starts_with("Player_") && nickname.size() == 12) << nickname;
    // Starts at 7 to skip "Player_" and look at the five characters behind it.
    EXPECT_EQ(nickname.find_first_not_of("0123456789abcdef", 7), std::string::npos) << nickname;

    const std::set<std::string_view> bots(NamingHelper::BotNames().begin(), NamingHelper::BotNames().end());
    EXPECT_EQ(bots.size(), 186);
    EXPECT_TRUE(bots.contains(NamingHelper::GetBotName()));
}

}  // namespace
}  // namespace Shared::Data
