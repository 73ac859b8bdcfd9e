/*
 * Turns changes to players, characters, scene objects and deaths into update records. A tracked
 * change names a field, its new value and the mask bit that marks it, while `Refresh` copies the
 * current values of a full record into an update and leaves the mask alone. Some character changes
 * only touch the update, without a value or a bit.
 */
#include "shared/rules/state/update_managers.h"

namespace Shared::Gameplay {

using namespace Data;

void PlayerUpdateManager::TrackChange(int playerIndex, bool isBot) {
    TrackField(playerIndex, &PlayerUpdate::IsBot, isBot, PlayerUpdateMask::IsBot);
}

void PlayerUpdateManager::TrackChange(int playerIndex, ClientStatus newStatus) {
    TrackField(playerIndex, &PlayerUpdate::Status, newStatus, PlayerUpdateMask::Status);
}

// Pass a real `std::optional<int>` here: a plain int would pick the `bool` overload, because that
// conversion ranks above the one to an optional. An empty value is tracked like any other.
void PlayerUpdateManager::TrackChange(int playerIndex, std::optional<int> isControlledBy) {
    TrackField(playerIndex, &PlayerUpdate::IsControlledBy, isControlledBy, PlayerUpdateMask::IsControlledBy);
}

// The two resets at the end clear whatever the update held before, so it never shows an old avatar
// or badge.
void PlayerUpdateManager::Refresh(PlayerUpdate& update, const PlayerData& item) const {
    update.Nickname = item.Nickname();
    update.Status = item.Status();
    update.IsBot = item.IsBot();
    update.StringId = item.StringId();
    update.IsControlledBy = item.IsControlledBy();
    // A room player shows neither.
    update.AvatarId.reset();
    update.BadgeId.reset();
}

void LiveCharacterUpdateManager::TrackChangeHealth(int characterIndex, std::optional<int> currentHealth,
                                                   int maxHealth) {
    constexpr float kTolerance = 0.001f;
    // The old values have to be compared before they are overwritten, or no difference would be
    // left to find. If the update holds 100 of 100 and 80 of 100 comes in, only the
    // `CurrentHealth` bit is added, though both values are written. Bits are only ever added here,
    // so going back to 100 doesn't clear that one.
    Track(characterIndex, [&](CharacterUpdate& update) {
        if (!AreNullableFloatEqual(update.CurrentHealth, currentHealth, kTolerance)) {
            update.AddToMask(CharacterUpdateMask::CurrentHealth);
        }
        if (update.MaxHealth != maxHealth) update.AddToMask(CharacterUpdateMask::MaxHealth);
        update.CurrentHealth = currentHealth;
        update.MaxHealth = maxHealth;
    });
}

void LiveCharacterUpdateManager::TrackChangeExperience(int characterIndex, int experience) {
    TrackField(characterIndex, &CharacterUpdate::Experience, experience, CharacterUpdateMask::Experience);
}

void LiveCharacterUpdateManager::TrackChangePoints(int characterIndex, int currentPoints) {
    TrackField(characterIndex, &CharacterUpdate::Points, currentPoints, CharacterUpdateMask::Points);
}

// The count isn't written to the update, and no mask bit marks it.
void LiveCharacterUpdateManager::TrackChangeSkeletonsCount(int characterIndex, int /*skeletonsCount*/) {
    Touch(characterIndex);
}

void LiveCharacterUpdateManager::TrackChangeDamage(int characterIndex, int damage) {
    TrackField(characterIndex, &CharacterUpdate::Damage, damage, CharacterUpdateMask::Damage);
}

// Like the skeleton count, the boxes themselves stay out of the update.
void LiveCharacterUpdateManager::TrackChangeLootBoxes(int characterIndex, const LootBoxCounts& /*lootBoxes*/) {
    Touch(characterIndex);
}

// Only the index is read; the values that the client sent aren't copied.
void LiveCharacterUpdateManager::TrackClientChange(const ClientCharacterUpdate& clientUpdate) {
    Touch(clientUpdate.CharacterIndex);
}

void LiveCharacterUpdateManager::TrackChangeIsTired(int characterIndex, bool isTired) {
    TrackField(characterIndex, &CharacterUpdate::IsTired, isTired, CharacterUpdateMask::IsTired);
}

void LiveCharacterUpdateManager::TrackChangeOwningPlayerIndex(int characterIndex,
                                                              std::optional<int> owningPlayerIndex) {
    TrackField(characterIndex, &CharacterUpdate::OwningPlayerIndex, owningPlayerIndex,
               CharacterUpdateMask::OwningPlayerIndex);
}

// The health values filled in here are the ones that `TrackChangeHealth` compares with when it is
// handed the same update.
void LiveCharacterUpdateManager::Refresh(CharacterUpdate& update, const LiveCharacterData& item) const {
    // Not `Points` or `Damage`: they travel only once they change, and an insertion carries 0 for both.
    update.CurrentHealth = item.CurrentHealth();
    update.CharacterId = item.CharacterId();
    update.PlayerIndex = item.PlayerIndex();
    update.MaxHealth = item.MaxHealth();
    update.Experience = item.Experience();
    update.Type = item.Type();
    update.IsTired = item.IsTired();
    update.OwningPlayerIndex = item.OwningPlayerIndex();
}

// Runs `Track` with a function that changes nothing, so neither a field nor the mask is altered by
// it.
void LiveCharacterUpdateManager::Touch(int characterIndex) {
    Track(characterIndex, [](CharacterUpdate&) {});
}

// Copies what an object is and where it lies, but not its creation time. The related id can be
// empty, as it is for a raft.
void SceneObjectUpdateManager::Refresh(SceneObjectUpdate& update, const SceneObjectData& item) const {
    update.RelatedObjectType = item.RelatedObjectType();
    update.RelatedObjectId = item.RelatedItemId();
    update.Position = item.Position();
}

// The source is already a light record, so its plain fields are copied as they are.
void DeadCharacterUpdateManager::Refresh(DeadCharacterUpdate& update, const DeadCharacterDataLight& item) const {
    update.KillerCharacterIndex = item.KillerCharacterIndex;
    update.KillerEquipmentIndex = item.KillerEquipmentIndex;
    update.KillerPlayerIndex = item.KillerPlayerIndex;
    update.Reason = item.Reason;
}

}  // namespace Shared::Gameplay
