#pragma once

#include <cstdint>

#include "engine/data/data_reader.h"

namespace Engine {

/// A set of node layers, all of them unless told otherwise. In data, a list of layer numbers.
struct LayerMask {
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }

    constexpr bool Contains(int layer) const { return (Bits >> layer & 1u) != 0; }
    constexpr bool IsEmpty() const { return Bits == 0; }

    std::uint32_t Bits = ~0u;
};

template <>
struct DataTraits<LayerMask> {
    static void Read(const DataReader& reader, LayerMask& mask) {
        mask.Bits = 0;
        for (const DataReader& layer : reader.Items()) mask.Bits |= 1u << layer.Integer(0, 31);
    }
};

}  // namespace Engine
