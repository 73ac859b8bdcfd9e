/*
 * Checks the layout of battle records, the partial updates sent for them, and the damage formula.
 * A full record keeps a light one inside it, and only the light one can be encoded. An update has
 * a mask that selects the fields to write, while its flags for inserted and deleted are kept apart
 * from the mask. ExpectDelta adds bits to a copy of an update and compares the bytes, so one
 * filled update can serve many masks in a row.
 */
#include "base/manual_time.h"
#include "shared/model/battle/damage_helper.h"
#include "shared/model/battle/game_mode_data.h"
#include "shared/model/battle/scene_object_parameters.h"
#include "shared/model/battle/updates.h"
#include "shared/model/time/time_provider.h"
#include "tests/shared/model/samples.h"

namespace Shared::Data {
namespace {

using namespace Testing;
using namespace Testing::Samples;

/// Checks the body of `update` under `mask`, which is added to the mask's `None`.
template <class Update>
void ExpectDelta(Update update, int mask, const std::string& body) {
    // The mask starts with bit 1 set, so adding 2 gives 3 on the wire. The update was taken by
    // value, so bits don't pile up from one call to the next.
    update.AddToMask(static_cast<decltype(update.Mask)>(mask));
    ExpectWire(update, "01 00, " + body);
}

TEST(StateRecordsTest, AFullRecordShowsInItsLightOneAndNeverTravels) {
    LiveCharacterData character;
    // Taken before the setters run, and the new values are still seen through it: the light record
    // is part of the full one, not a snapshot.
    const LiveCharacterDataLight& light = character.GetLightData();
    character.SetCharacterIndex(2);
    character.SetCurrentHealth(40);
    character.BaseDamage = 9;
    // The index 2 and the health 40 (hex 28) appear, but the BaseDamage of 9 is nowhere in these
    // bytes.
    ExpectWire(light, "01 00, 00, 01 02, 01 00, 01 28, 01 00, 01 00, 01 00, 01 00, 00, 00, 00");
    EXPECT_THROW(Encode(character), Base::NotImplementedError);

    // Sets the clock that TimeProvider reads for as long as it lives, so the time of the status
    // change can be compared exactly.
    const Base::ManualTime time(kDate);
    PlayerData player;
    player.SetStatus(ClientStatus::Dead, BL::TimeProvider());
    EXPECT_EQ(player.GetLightData().Status, ClientStatus::Dead);
    EXPECT_EQ(player.LastStatusChangedOn, kDate);

    // Only a room in the same process passes on what the killed character was.
    const auto dead = Decode<DeadCharacterDataLight>(kDeadHex);
    EXPECT_EQ(dead.Id, 9);
    // These fields are not in the bytes, so after decoding they hold their defaults.
    EXPECT_EQ(dead.PlayerIndex, std::nullopt);
    EXPECT_EQ(std::tuple(dead.MaxHealth, dead.Damage, dead.BaseMaxHealth, dead.BaseDamage), std::tuple(0, 0, 0, 0));
}

TEST(StateRecordsTest, ModeAndSceneObjectLayouts) {
    GameModeData mode(GameStatus::Started);
    mode.GameParametersId = 1;
    mode.MapId = 2;
    mode.GameTimer = 3;
    mode.ServerTimeMs = 4;
    // The single 00 after the timer is the absent result; the status 02 comes after it.
    ExpectWire(mode, "01 00, 01 01, 01 02, 01 03, 00, 02, 00, 01 04");

    mode.Result.emplace().Result = MatchResult::TimeWasUp;
    mode.Result->PlayerWon = 5;
    // The result starts with 01 for present, then its own "01 00", the reason 02, no team, no tie
    // and player 5.
    ExpectWire(mode, "01 00, 01 01, 01 02, 01 03, 01 01 00 01 02 00 00 01 01 05, 02, 00, 01 04");
    mode.Result->TeamWon = Team::TeamA;
    mode.Result->IsTie = true;
    ExpectWire(*mode.Result, "01 00, 01 02, 01 01, 01, 01 01 05");

    SceneObjectParameters object;
    object.ItemType = GameItemType::PickUp;
    object.ItemId = 1;
    object.GameParametersId = 2;
    object.MapId = 3;
    object.ForTeam = Team::TeamB;
    // X is set but missing from the bytes below, so a decoded object has none.
    object.X = 1;
    ExpectWire(object, "01 00, 19, 01 01, 01 02, 01 03, 02");
    EXPECT_FALSE(Decode<SceneObjectParameters>(Encode(object)).X.has_value());
}

TEST(UpdatesTest, CharacterDeltaCarriesWhatItsMaskNames) {
    // Each field gets a different number, so the bytes show which one a mask has picked.
    CharacterUpdate update(9);
    update.Type = CharacterType::Wolf;
    update.CurrentHealth = 1;
    update.PlayerIndex = 2;
    update.CharacterId = 3;
    update.MaxHealth = 4;
    update.Points = 5;
    update.Experience = 6;
    update.Damage = 7;
    update.IsTired = true;
    update.OwningPlayerIndex = 8;
    // The mask takes two bytes, lowest first, so 256 with bit 1 becomes "01 01". After it come the
    // deleted and inserted flags, the index 9 and the type, which is written whatever the mask
    // says.
    ExpectDelta(update, 2, "03 00, 00 00, 01 09, 03, 01 04");
    ExpectDelta(update, 16, "11 00, 00 00, 01 09, 03, 01 01 01");
    ExpectDelta(update, 32, "21 00, 00 00, 01 09, 03, 01 05");
    ExpectDelta(update, 256, "01 01, 00 00, 01 09, 03, 01 06");
    ExpectDelta(update, 512, "01 02, 00 00, 01 09, 03, 01 07");
    // IsTired needs two bits, 1024 and 4, and the owner below needs 2048 and 8.
    ExpectDelta(update, 1028, "05 04, 00 00, 01 09, 03, 01");
    ExpectDelta(update, 2056, "09 08, 00 00, 01 09, 03, 01 01 08");
    // One bit of each pair is not enough.
    ExpectDelta(update, 1024 + 2048, "01 0c, 00 00, 01 09, 03");
    ExpectDelta(update, 4 + 8, "0d 00, 00 00, 01 09, 03");

    update.WasDeleted = true;
    // A deleted character still writes the fields its mask names.
    ExpectDelta(update, 32, "21 00, 01 00, 01 09, 03, 01 05");
    // Clears the deleted flag, so that the insertion below is tested alone.
    update.Reset();
    update.WasInserted = true;
    // An insertion writes every field although the mask names none, including PlayerIndex and
    // CharacterId, which none of the masks above brought out.
    ExpectDelta(update, 0,
                "01 00, 00 01, 01 09, 03, 01 01 01, 01 01 02, 01 03, 01 04, 01 05, 01 06, 01 07, 01, 01 01 08");

    EXPECT_TRUE(ClientCharacterUpdate(9).IsEmpty()) << "nothing adds to its mask, so it is never sent";
    // This mask has one byte, so 1028 with bit 1, hex 405, is cut to 05. Only the index follows.
    ExpectDelta(ClientCharacterUpdate(9), 1028, "05, 01 09");
}

TEST(UpdatesTest, PlayerDeltaSendsIsBotWithItsController) {
    PlayerUpdate update(9);
    update.IsControlledBy = 2;
    update.IsBot = true;
    update.StringId = "s";
    update.Nickname = "n";
    update.Team = Team::Loner;
    update.Status = ClientStatus::Playing;
    update.AvatarId = 5;
    ExpectDelta(update, 4, "05, 00 00, 01 09, 04");
    // Bit 2 writes two fields: the controller as an optional number, then IsBot as one byte.
    ExpectDelta(update, 2, "03, 00 00, 01 09, 01 01 02, 01");
    update.WasInserted = true;
    // The whole record goes out on insertion. The last 00 belongs to a field this test leaves
    // unset.
    ExpectDelta(update, 0, "01, 00 01, 01 09, 01 01 02, 01, 01 73, 01 6e, 03, 04, 01 01 05, 00");
}

TEST(UpdatesTest, SceneObjectAndDeadCharacterDeltas) {
    SceneObjectUpdate object(9);
    object.RelatedObjectType = RelatedObjectType::PickUp;
    object.RelatedObjectId = 5;
    object.Position = kPosition;
    ExpectDelta(object, 2, "03, 00 00, 01 09, 02");
    ExpectDelta(object, 4, "05, 00 00, 01 09, 01 01 05");
    object.WasInserted = true;
    // The position comes only with the insertion; neither of the masks above writes it.
    ExpectDelta(object, 0, "01, 00 01, 01 09, 02, 01 01 05, 01" + kPositionHex);

    DeadCharacterUpdate dead(9);
    dead.WasDeleted = true;
    dead.KillerCharacterIndex = 2;
    dead.KillerPlayerIndex = 3;
    dead.Reason = DeadReason::TimeWasUp;
    // A deletion with an empty mask still tells who killed the character and why. The 00 between
    // the two killers is a value that wasn't set.
    ExpectDelta(dead, 0, "01, 01 00, 01 09, 01 01 02, 00, 01 01 03, 04");
}

TEST(UpdatesTest, EquipmentDeltas) {
    EquipmentUpdate update(9);
    update.State = 1;
    update.SubState = 2;
    update.CharacterIndex = 3;
    update.ClipSize = 4;
    update.LastCharacterIndex = 5;
    update.CurrentHeath = 1.5f;
    update.Slot = 6;
    // Hex e2e names all seven fields; with bit 1 it is e2f, written "2f 0e". One flag byte follows
    // here, where a character has two.
    ExpectDelta(update, 0xe2e, "2f 0e, 00, 01 09, 01 01, 01 02, 01 01 03, 01 01 04, 01 01 05, 01 00 00 c0 3f, 01 06");
    // These four bits pick State, CharacterIndex, LastCharacterIndex and Slot, and the three
    // others leave no gap or placeholder.
    ExpectDelta(update, 2 + 8 + 512 + 2048, "0b 0a, 00, 01 09, 01 01, 01 01 03, 01 01 05, 01 06");

    ClientEquipmentUpdate client(9);
    client.State = 1;
    client.SubState = 2;
    client.ClipSize = 4;
    // The client's update has no flag byte and only three fields. It writes the full mask all the
    // same, including bits for which it sends nothing.
    ExpectDelta(client, 0xe2e, "2f 0e, 01 09, 01 01, 01 02, 01 01 04");
    ExpectDelta(client, 4, "05 00, 01 09, 01 02");
}

TEST(UpdatesTest, ResetClearsTheFlagsButNotTheMask) {
    // Takes the update by value and works for any type that has the two flags and a mask.
    const auto check = [](auto update, auto field) {
        EXPECT_TRUE(update.IsEmpty());
        update.WasDeleted = true;
        EXPECT_FALSE(update.IsEmpty());
        update.Reset();
        EXPECT_TRUE(update.IsEmpty());
        // A bit in the mask alone makes an update count as not empty, and Reset leaves that bit in
        // place.
        update.AddToMask(field);
        update.Reset();
        EXPECT_FALSE(update.IsEmpty());
    };
    check(CharacterUpdate(1), CharacterUpdateMask::Points);
    check(EquipmentUpdate(1), EquipmentUpdateMask::Slot);
}

TEST(DamageHelperTest, ScalesByTheLowestStepThatCoversTheAttackersHealth) {
    // The steps are out of order and 50 percent comes twice, so the result can't depend on a
    // sorted list. Of the two equal ones the first counts.
    const DataStorage storage = StorageJson::Read(R"({"RidiverConfigs": [
        {"Id": 1, "HealthPercent": 100, "DamagePercent": 100}, {"Id": 2, "HealthPercent": 20, "DamagePercent": 150},
        {"Id": 3, "HealthPercent": 50, "DamagePercent": 120}, {"Id": 4, "HealthPercent": 50, "DamagePercent": 1}]})");
    const auto& steps = storage.RidiverConfigs;
    // 30 of 120 is 25 percent. The lowest step that covers it is 50, whose 120 percent turns 40
    // into 48.
    EXPECT_EQ(DamageHelper::GetDamage(40, 30, 120, 1000, steps), 48);
    // 24 of 120 is exactly 20 percent, and a step covers its own limit. 41 at 150 percent is 61.5,
    // cut to 61.
    EXPECT_EQ(DamageHelper::GetDamage(41, 24, 120, 1000, steps), 61);
    // Health above the maximum goes past every step, and the damage stays as it was.
    EXPECT_EQ(DamageHelper::GetDamage(40, 500, 120, 1000, steps), 40);
    // The fourth argument caps the result. Scaling the largest int by 120 percent must not
    // overflow before the cap applies.
    EXPECT_EQ(DamageHelper::GetDamage(std::numeric_limits<int>::max(), 30, 120, 7, steps), 7);
    // An attacker with no health does no damage, and this is settled before the steps are needed:
    // the same empty list throws below.
    EXPECT_EQ(DamageHelper::GetDamage(40, 0, 120, 1000, {}), 0);
    EXPECT_THROW(DamageHelper::GetDamage(40, 30, 120, 1000, {}), Base::InvalidOperationError);
    // A maximum of zero would mean dividing by zero, so it is refused.
    EXPECT_THROW(DamageHelper::GetDamage(40, 30, 0, 1000, steps), Base::InvalidOperationError);
}

}  // namespace
}  // namespace Shared::Data
