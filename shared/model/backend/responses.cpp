/*
 * Writes and reads the response bodies that hold a player, which a plain field list doesn't cover.
 * Each reader takes the parts in the order in which its writer put them.
 */
#include "shared/model/backend/responses.h"

namespace Shared::Data {

void ResponseWithPlayer::SerializeResponseBody(Velmor::ITypeWriter& writer) const {
    // The player's framing repeats the rules, and it is that second byte by which the profile is read.
    Velmor::Write(writer, SerializationRules);
    // The same rules go out twice, so SerializationRules must be settled before the response is
    // written.
    SerializationExtensions::WritePlayer(writer, Player, SerializationRules);
    SerializeResponseWithPlayerBody(writer);
}

void ResponseWithPlayer::DeserializeResponseBody(Velmor::ITypeReader& reader) {
    // This takes the first copy off the stream and keeps it for the caller; ReadPlayer finds the
    // second by itself.
    SerializationRules = Velmor::Read<Data::SerializationRules>(reader);
    Player = SerializationExtensions::ReadPlayer(reader);
    DeserializeResponseWithPlayerBody(reader);
}

void GetPlayerGameDataResponse::SerializeResponseBody(Velmor::ITypeWriter& writer) const {
    // The rules are fixed to All and not written ahead of the player, so this body can't be read
    // as a ResponseWithPlayer.
    SerializationExtensions::WritePlayer(writer, Player, SerializationRules::All);
    SerializationExtensions::WriteList(writer, GameTaskIdList);
}

void GetPlayerGameDataResponse::DeserializeResponseBody(Velmor::ITypeReader& reader) {
    Player = SerializationExtensions::ReadPlayer(reader);
    GameTaskIdList = SerializationExtensions::ReadIntList(reader);
}

}  // namespace Shared::Data
