/*
 * Writes a random nickname into a world text when the component is created, or an empty text if
 * the provider has none.
 */
#include "client/battle/npc/random_nickname.h"

#include "client/battle/spawning/nickname_provider.h"
#include "engine/engine.h"
#include "engine/graphics/world_text.h"

namespace Code::Battle {

void RandomNickname::Describe(Engine::Schema<RandomNickname>& schema) {
    schema.Field("_nicknameMesh", &RandomNickname::_nicknameMesh).Inject(&RandomNickname::_nicknameProvider);
}

void RandomNickname::OnCreate() {
    _nicknameMesh->SetText(_nicknameProvider->GetRandomNickname().value_or(""));
}

}  // namespace Code::Battle
