/*
 * Creates, writes and reads the set of table lists, using `ForEachTable` so that both directions
 * keep one order.
 */
#include "shared/model/storage/static_data_tables.h"

namespace Shared::Data {

StaticDataTables::StaticDataTables() {
    ForEachTable([](std::string_view, auto& list) { list.emplace(); }, *this);
    // These six start absent, and the `DataStorage` constructor raises an error for any that is
    // still absent then.
    LootSpawnPoints.reset();
    LootSpawnParameters.reset();
    CharacterLevels.reset();
    Perks.reset();
    Boosters.reset();
    CharactersOnMap.reset();
}

void StaticDataTables::Serialize(Velmor::ITypeWriter& writer) const {
    ForEachTable([&](std::string_view, const auto& list) { Velmor::Write(writer, list); }, *this);
}

void StaticDataTables::Deserialize(Velmor::ITypeReader& reader) {
    ForEachTable([&](std::string_view, auto& list) { Velmor::FieldReader{reader}(list); }, *this);
}

}  // namespace Shared::Data
