/*
 * Supplies the parts of the synced repositories that don't depend on the record type: looking up a
 * limit, trimming a player's nickname before it is stored, and logging a refusal.
 */
#include "client/battle/repositories/synced_repository.h"

#include <limits>

#include "base/log.h"
#include "shared/model/profile/name_helpers.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Battle::Detail {

int CapacityOf(const Shared::Data::IStorageContainer& storage, int RoomCapacity::* kind) {
    // A null member pointer can't be applied to an object, so it is answered before the storage is
    // even asked for.
    if (kind == nullptr) return std::numeric_limits<int>::max();
    return RoomCapacity::Of(*storage.RequireStorage()).*kind;
}

Shared::Data::PlayerDataLight Admitted(const Shared::Data::PlayerDataLight& record) {
    Shared::Data::PlayerDataLight admitted = record;
    admitted.Nickname = Shared::Data::NameHelpers::ShownName(record.Nickname);
    return admitted;
}

void Refuse(std::string_view kind, int capacity, int index, int& refused) {
    // One line a battle: a hostile server may announce thousands.
    if (refused++ == 0) {
        // `refused` belongs to the calling repository, so each one logs its own first refusal.
        Base::Log::Error("The room holds {} of {} at most, and announces more: {} and later ones are refused", capacity,
                         kind, index);
    }
}

}  // namespace Code::Battle::Detail
