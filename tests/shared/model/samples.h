/*
 * Supplies sample records and a full player, each beside the bytes it must be written as. Larger
 * byte strings are put together from smaller ones, so a change to the form of a position is made
 * once and reaches every message that holds one. The bytes are typed by hand and not taken from
 * the writer, so they can disagree with it.
 */
#pragma once

#include "shared/model/battle/state_records.h"
#include "shared/model/json/model_json.h"
#include "tests/support/wire.h"

/// Records that travel inside several messages, each with its bytes. Neighbouring fields differ, so that a swap shows.
namespace Testing::Samples {

using namespace Shared::Data;

/// A `T` made of `arguments`, and then changed by `set`.
template <class T>
T Make(auto set, auto... arguments) {
    T value(arguments...);
    set(value);
    return value;
}

inline const Base::Guid kGuid = Decode<Base::Guid>("aa*16");

inline const Base::DateTime kDate = Base::DateTime::FromCalendar({.Year = 2000});
inline const std::string kDateHex = " 00 40 e4 47 02 22 c1 48 ";

inline const Position kPosition(1.5f, -2.25f, 3);
inline const std::string kPositionHex = " 01 00, 01 07 00 4b 00 4b 00 1c 22 ";

// In the bytes, 5 is the id, the next 01 counts the entries and 00 is Captain; the position and
// 300 follow.
inline const TransformData kTransform(5, {{ZararoType::Captain, {kPosition, 300}}});
inline const std::string kTransformHex = " 01 05, 01, 00, 01" + kPositionHex + "02 2c 01 ";

inline const PlayerDataLight kRoomPlayer(3, false, "s", "n", std::nullopt, ClientStatus::Playing);
inline const std::string kRoomPlayerHex = " 01 00, 01 03, 00, 01 73, 01 6e, 00, 04 ";

// The first and the last number are nullable, so they have one more 01 in front than the others.
inline const LiveCharacterDataLight kLive(1, 2, 3, 4, 5, 6, 7, 8, CharacterType::Wolf, true, 9);
inline const std::string kLiveHex =
    " 01 00, 01 01 01, 01 02, 01 03, 01 04, 01 05, 01 06, 01 07, 01 08, 03, 01, 01 01 09 ";

// The arguments 4 to 8 do not appear in the bytes, which hold 9 twice, then 1, 2, 3 and the
// reason.
inline const DeadCharacterDataLight kDead(9, 1, 2, 3, 4, 5, 6, 7, 8, DeadReason::Bomb);
inline const std::string kDeadHex = " 01 09, 01 09, 01 01 01, 01 01 02, 01 01 03, 02 ";

inline const SceneObjectDataLight kRaft(4, RelatedObjectType::Raft, std::nullopt, kPosition);
inline const std::string kRaftHex = " 01 00, 01 04, 03, 00, 01" + kPositionHex;

// Parsed anew for each call, so a test can change its player without touching another's. The
// quantity is 2 to the power of 32, which a 32-bit field would turn into 0.
inline Player Profile() {
    return PlayerJson::Read(R"({
        "Id": 7, "StringId": "s", "GuestId": "g", "NickName": "n", "RegistrationDate": "2000-01-01T00:00:00Z",
        "Blocked": true, "Experience": 300, "AvatarId": 4, "Country": "elsewhere", "LeagueId": 5,
        "WalletItems": [{"Id": 1, "CurrencyId": 2, "Quantity": 4294967296}],
        "LootBoxes": [{"Id": 3, "LootBoxId": 4, "Quantity": 5}],
        "Characters": [{"Id": 6, "CharacterId": 7}],
        "Skins": [{"Id": 8, "SkinId": 9, "PlayerId": 10}]})");
}
// The wallet belongs to this group: one line with id 1, currency 2 and a quantity of eight bytes.
inline const std::string kGeneralHex =
    " 01 73, 01 67, 01 6e" + kDateHex + "00*8, 01, 02 2c 01, 00, 01 01, 01 01, 01 02, 00 00 00 00 01 00 00 00 ";
inline const std::string kAvatarHex = " 01 01 04 ";
inline const std::string kLootBoxesHex = " 01 01, 01 03, 01 04, 01 05 ";
// The id comes first, then the groups, and last the characters and the skins, each list behind its
// count.
inline const std::string kProfileHex =
    " 01 07" + kGeneralHex + kAvatarHex + kLootBoxesHex + "01 01, 01 06, 01 07, 01 01, 01 08, 01 09, 01 0a ";

}  // namespace Testing::Samples
