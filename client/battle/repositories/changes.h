#pragma once

#include "base/ordered_map.h"
#include "shared/model/battle/change_field_indexes.h"

namespace Code::Battle {

/// The records that entered or left a repository.
using Indexes = Base::OrderedSet<int>;
using ChangedFields = Base::OrderedSet<Shared::Data::ChangeFieldIndexes>;
/// What one broadcast changed, by record index.
using ChangeMap = Base::OrderedMap<int, ChangedFields>;

}  // namespace Code::Battle
