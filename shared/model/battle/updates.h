/*
 * Describes changes to battle records and the order in which their parts travel. A change is
 * marked by setting a bit in the delta's mask or by raising its deletion or insertion flag, while
 * the new value is stored in its field separately. Fields then passes the mask, any flags and the
 * index first, because the conditions on the later fields test that mask and those flags. Both
 * ends must agree on the order of these calls, which is not always the order of the bits.
 * Resetting clears flags only, so a delta with a field bit set stays non-empty.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "shared/model/battle/state_records.h"
#include "shared/model/battle/team.h"

// Deltas: what changed in one state record since the last broadcast.

namespace Shared::Data {

// A mask starts at None and gains bits by OR, so bit 1 stays set: MaxHealth alone gives 3, and
// MaxHealth with Points gives 35.
enum class CharacterUpdateMask : std::uint16_t {
    None = 1,
    MaxHealth = 2,
    CurrentHealth = 16,
    Points = 32,
    Experience = 256,
    Damage = 512,
    // Two bits each, not one: peers test the whole value.
    IsTired = 1028,
    // 2056 is 2048 + 8, as 1028 is 1024 + 4. No other member here uses those four bits, so marking
    // one field never makes another seem marked.
    OwningPlayerIndex = 2056,
};

enum class PlayerUpdateMask : std::uint8_t {
    None = 1,
    IsControlledBy = 2,
    // `None` is always set, so this travels exactly when `IsControlledBy` does.
    IsBot = 3,
    Status = 4,
};

enum class SceneObjectUpdateMask : std::uint8_t { None = 1, RelatedObjectType = 2, RelatedObjectId = 4 };

enum class DeadCharacterUpdateMask : std::uint8_t { None = 1 };

enum class EquipmentUpdateMask : std::uint16_t {
    None = 1,
    State = 2,
    SubState = 4,
    CharacterIndex = 8,
    ClipSize = 32,
    LastCharacterIndex = 512,
    CurrentHeath = 1024,
    Slot = 2048,
};

// Lets code that does not know the mask type ask a delta whether it has something to send, and
// clear its flags.
class UpdateBase : public Velmor::EntityBase {
public:
    /// True while there is nothing to send.
    virtual bool IsEmpty() const = 0;
    /// Clears the flags; the mask stays.
    virtual void Reset() = 0;
};

/// A delta whose mask says which fields travel.
template <class MaskType>
class MaskedUpdate : public UpdateBase {
public:
    // Starts at 1, not 0. IsEmpty compares with None exactly, so a mask of 0 would count as a
    // change.
    MaskType Mask = MaskType::None;

    // Marks a field as changed without storing its value, which the caller sets itself. Adding a
    // bit twice changes nothing, and no method here takes one away.
    void AddToMask(MaskType mask) { Mask = static_cast<MaskType>(Bits(Mask) | Bits(mask)); }
    /// True when every bit of `mask` is set.
    bool IsAttributeSet(MaskType mask) const { return (Bits(Mask) & Bits(mask)) == Bits(mask); }

    bool IsEmpty() const override { return Mask == MaskType::None; }
    // A delta with a mask alone has no flag to clear; types that add flags override this.
    void Reset() override {}

private:
    // A scoped enumeration has no bitwise operators of its own, so the masks are combined as their
    // underlying integers.
    static auto Bits(MaskType mask) { return static_cast<std::underlying_type_t<MaskType>>(mask); }
};

/// The delta of a record that can enter and leave its collection, both within one period too.
template <class MaskType>
class CollectionUpdate : public MaskedUpdate<MaskType> {
public:
    bool WasDeleted = false;
    bool WasInserted = false;

    /// An insertion carries every field, whatever its mask.
    bool Carries(MaskType field) const { return WasInserted || this->IsAttributeSet(field); }

    // A flag is reason enough to send: a deletion whose mask is still None is not empty.
    bool IsEmpty() const override { return MaskedUpdate<MaskType>::IsEmpty() && !WasInserted && !WasDeleted; }
    void Reset() override { WasInserted = WasDeleted = false; }
};

// An insertion sends the whole record even with mask None. Without one, a mask of 17, None with
// CurrentHealth, sends the mask, flags, index and type, and then only the health.
struct CharacterUpdate final : Velmor::Entity<CharacterUpdate, CollectionUpdate<CharacterUpdateMask>> {
    int CharacterIndex = 0;
    /// Always travels, but a deletion may leave it 0.
    CharacterType Type{};
    // Empty is a value of its own here: the mask, not the optional, decides whether the field
    // travels.
    std::optional<int> CurrentHealth;
    std::optional<int> PlayerIndex;
    int CharacterId = 0;
    int MaxHealth = 0;
    int Points = 0;
    int Experience = 0;
    int Damage = 0;
    bool IsTired = false;
    std::optional<int> OwningPlayerIndex;

    CharacterUpdate() = default;
    explicit CharacterUpdate(int characterIndex) : CharacterIndex(characterIndex) {}

    static void Fields(auto& self, auto& field) {
        field(As<std::uint16_t>(self.Mask), self.WasDeleted, self.WasInserted, self.CharacterIndex, self.Type);
        // Comes before the insertion-only pair although MaxHealth has the lower bit; moving it
        // would shift what a peer reads next.
        if (self.Carries(CharacterUpdateMask::CurrentHealth)) field(self.CurrentHealth);
        // These two have no bit in the mask, so a change to them after the insertion cannot travel
        // in this delta.
        if (self.WasInserted) field(self.PlayerIndex, self.CharacterId);
        if (self.Carries(CharacterUpdateMask::MaxHealth)) field(self.MaxHealth);
        if (self.Carries(CharacterUpdateMask::Points)) field(self.Points);
        if (self.Carries(CharacterUpdateMask::Experience)) field(self.Experience);
        if (self.Carries(CharacterUpdateMask::Damage)) field(self.Damage);
        if (self.Carries(CharacterUpdateMask::IsTired)) field(self.IsTired);
        if (self.Carries(CharacterUpdateMask::OwningPlayerIndex)) field(self.OwningPlayerIndex);
    }
};

struct PlayerUpdate final : Velmor::Entity<PlayerUpdate, CollectionUpdate<PlayerUpdateMask>> {
    int PlayerIndex = 0;
    std::optional<int> IsControlledBy;
    bool IsBot = false;
    std::string StringId;
    std::string Nickname;
    // The qualifier is needed because the member has the same name as its type.
    Data::Team Team = Data::Team::Neutral;
    ClientStatus Status{};
    std::optional<int> AvatarId;
    std::optional<int> BadgeId;

    PlayerUpdate() = default;
    explicit PlayerUpdate(int playerIndex) : PlayerIndex(playerIndex) {}

    static void Fields(auto& self, auto& field) {
        field(self.Mask, self.WasDeleted, self.WasInserted, self.PlayerIndex);
        if (self.Carries(PlayerUpdateMask::IsControlledBy)) field(self.IsControlledBy);
        // Marking IsControlledBy gives mask 3, which satisfies this test too, so both values must
        // be filled in when control changes.
        if (self.Carries(PlayerUpdateMask::IsBot)) field(self.IsBot);
        if (self.WasInserted) field(self.StringId, self.Nickname, self.Team);
        if (self.Carries(PlayerUpdateMask::Status)) field(self.Status);
        // Status has its own condition between the two insertion-only groups, so merging them
        // would change the order on the wire.
        if (self.WasInserted) field(self.AvatarId, self.BadgeId);
    }
};

struct SceneObjectUpdate final : Velmor::Entity<SceneObjectUpdate, CollectionUpdate<SceneObjectUpdateMask>> {
    int SceneObjectIndex = 0;
    Data::RelatedObjectType RelatedObjectType{};
    /// The record's `RelatedItemId`.
    std::optional<int> RelatedObjectId;
    // Travels on insertion only: the mask has no bit for a move.
    std::optional<Data::Position> Position;

    SceneObjectUpdate() = default;
    explicit SceneObjectUpdate(int sceneObjectIndex) : SceneObjectIndex(sceneObjectIndex) {}

    static void Fields(auto& self, auto& field) {
        field(self.Mask, self.WasDeleted, self.WasInserted, self.SceneObjectIndex);
        if (self.Carries(SceneObjectUpdateMask::RelatedObjectType)) field(self.RelatedObjectType);
        if (self.Carries(SceneObjectUpdateMask::RelatedObjectId)) field(self.RelatedObjectId);
        if (self.WasInserted) field(self.Position);
    }
};

// The mask has no bit for a field, so it is the flags that make this delta worth sending. The
// fields travel unconditionally, even with a deletion.
struct DeadCharacterUpdate final : Velmor::Entity<DeadCharacterUpdate, CollectionUpdate<DeadCharacterUpdateMask>> {
    int DeadCharacterIndex = 0;
    std::optional<int> KillerCharacterIndex;
    std::optional<int> KillerEquipmentIndex;
    std::optional<int> KillerPlayerIndex;
    DeadReason Reason{};

    DeadCharacterUpdate() = default;
    explicit DeadCharacterUpdate(int deadCharacterIndex) : DeadCharacterIndex(deadCharacterIndex) {}

    static void Fields(auto& self, auto& field) {
        field(self.Mask, self.WasDeleted, self.WasInserted, self.DeadCharacterIndex, self.KillerCharacterIndex,
              self.KillerEquipmentIndex, self.KillerPlayerIndex, self.Reason);
    }
};

// Has no insertion flag, unlike the collection deltas, so a field travels only when its bit is
// set. To send a complete record, the bit of each field must be added, which gives a mask of 3631.
struct EquipmentUpdate final : Velmor::Entity<EquipmentUpdate, MaskedUpdate<EquipmentUpdateMask>> {
    bool WasDeleted = false;
    int EquipmentIndex = 0;
    std::optional<std::uint8_t> State;
    std::optional<std::uint8_t> SubState;
    std::optional<int> CharacterIndex;
    std::optional<int> ClipSize;
    std::optional<int> LastCharacterIndex;
    std::optional<float> CurrentHeath;
    std::optional<std::uint8_t> Slot;

    EquipmentUpdate() = default;
    explicit EquipmentUpdate(int equipmentIndex) : EquipmentIndex(equipmentIndex) {}

    // The base looks at the mask alone, so the deletion flag declared here has to be added to the
    // test.
    bool IsEmpty() const override { return MaskedUpdate::IsEmpty() && !WasDeleted; }
    void Reset() override { WasDeleted = false; }

    static void Fields(auto& self, auto& field) {
        field(As<std::uint16_t>(self.Mask), self.WasDeleted, self.EquipmentIndex);
        if (self.IsAttributeSet(EquipmentUpdateMask::State)) field(self.State);
        if (self.IsAttributeSet(EquipmentUpdateMask::SubState)) field(self.SubState);
        if (self.IsAttributeSet(EquipmentUpdateMask::CharacterIndex)) field(self.CharacterIndex);
        if (self.IsAttributeSet(EquipmentUpdateMask::ClipSize)) field(self.ClipSize);
        if (self.IsAttributeSet(EquipmentUpdateMask::LastCharacterIndex)) field(self.LastCharacterIndex);
        if (self.IsAttributeSet(EquipmentUpdateMask::CurrentHeath)) field(self.CurrentHeath);
        if (self.IsAttributeSet(EquipmentUpdateMask::Slot)) field(self.Slot);
    }
};

// Shares the mask type of EquipmentUpdate but sends only three of its fields. Another bit, such as
// Slot, would make the delta non-empty and travel in the mask with no value after it.
struct ClientEquipmentUpdate final : Velmor::Entity<ClientEquipmentUpdate, MaskedUpdate<EquipmentUpdateMask>> {
    int EquipmentIndex = 0;
    std::optional<std::uint8_t> State;
    std::optional<std::uint8_t> SubState;
    std::optional<int> ClipSize;

    ClientEquipmentUpdate() = default;
    explicit ClientEquipmentUpdate(int equipmentIndex) : EquipmentIndex(equipmentIndex) {}

    static void Fields(auto& self, auto& field) {
        field(As<std::uint16_t>(self.Mask), self.EquipmentIndex);
        if (self.IsAttributeSet(EquipmentUpdateMask::State)) field(self.State);
        if (self.IsAttributeSet(EquipmentUpdateMask::SubState)) field(self.SubState);
        if (self.IsAttributeSet(EquipmentUpdateMask::ClipSize)) field(self.ClipSize);
    }
};

/// A client's delta of a character that it drives. Only the low byte of its mask travels.
struct ClientCharacterUpdate final : Velmor::Entity<ClientCharacterUpdate, MaskedUpdate<CharacterUpdateMask>> {
    int CharacterIndex = 0;

    ClientCharacterUpdate() = default;
    explicit ClientCharacterUpdate(int characterIndex) : CharacterIndex(characterIndex) {}

    // No field value follows the mask. Bits from 256 up are cut off: marking Points gives 33,
    // which arrives whole, while marking Experience gives 257, which travels as 1, the same as
    // None.
    static void Fields(auto& self, auto& field) { field(LowByte(self.Mask), self.CharacterIndex); }
};

}  // namespace Shared::Data
