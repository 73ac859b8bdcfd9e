/*
 * Creates a profile on the first run, with a generated nickname and id and the current UTC time,
 * and leaves a stored one untouched.
 */
#include "client/meta/profile/first_run_profile.h"

#include "base/guid.h"
#include "client/network/backend/player_storage.h"
#include "shared/model/profile/name_helpers.h"
#include "shared/model/profile/player.h"
#include "shared/model/time/time_provider.h"

namespace Code::Meta {

void ProcessPlayer(Network::IClientPlayerStorage& storage, const Shared::Data::ITimeProvider& time) {
    if (storage.Get()) return;

    auto player = std::make_shared<Shared::Data::Player>();
    player->NickName = Shared::Data::NameHelpers::GenerateNickName();
    player->LastOnline = time.UtcNow();
    player->RegistrationDate = time.UtcNow();
    player->StringId = Base::Guid::NewGuid().ToString();
    // Save takes no profile, so the new one has to be set first.
    storage.Set(std::move(player));
    storage.Save();
}

}  // namespace Code::Meta
