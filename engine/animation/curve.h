#pragma once

#include <vector>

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

    explicit Curve(float constant = 0.0f);
    /// The keys may come in any order; there must be at least one.
    explicit Curve(std::vector<Key> keys, Ease ease = Ease::Smooth);

    float Evaluate(float time) const;

    /// Lets a smooth curve that ends on its first value run through the seam without slowing down.
    void CloseLoop();

private:
    std::vector<Key> _keys;
    std::vector<float> _slopes;
    Ease _ease = Ease::Step;
};

}  // namespace Engine
