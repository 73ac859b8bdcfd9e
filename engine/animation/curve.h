#pragma once

#include <functional>
#include <vector>

#include "engine/data/data_reader.h"

namespace Engine {

/// A value that changes over time through keys. Before the first key and after the last it holds their values.
class Curve {
public:
    enum class Ease {
        /// Rounds the corners at the keys but never swings past one.
        Smooth,
        Linear,
        /// Holds each key's value until the next key.
        Step,
    };

    struct Key {
        float Time = 0.0f;
        float Value = 0.0f;
    };

    Curve() : Curve(0.0f) {}
    explicit Curve(float constant);
    /// The keys may come in any order; there must be at least one.
    explicit Curve(std::vector<Key> keys, Ease ease = Ease::Smooth);

    /// Reads one value, a list of them spread evenly over 0..1, or an object of times and values that may name its own
    /// "ease". `number` makes a number of each value.
    static Curve Read(const DataReader& reader, Ease ease, const std::function<float(const DataReader&)>& number);

    float Evaluate(float time) const;

    /// Lets a smooth curve that ends on its first value run through the seam without slowing down.
    void CloseLoop();

private:
    std::vector<Key> _keys;
    std::vector<float> _slopes;
    Ease _ease = Ease::Step;
};

template <>
struct DataTraits<Curve> {
    static void Read(const DataReader& reader, Curve& curve);
};

}  // namespace Engine
