#pragma once

#include "framework/serialization/entity.h"

namespace Velmor {

/// A record of a repository that clients mirror.
class DataLightBase : public EntityBase {
public:
    /// Its number in the repository. It travels only when the record's body lists it.
    int Index = 0;
};

template <class Derived>
using DataLight = Entity<Derived, DataLightBase>;

}  // namespace Velmor
