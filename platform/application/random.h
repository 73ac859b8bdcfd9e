#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace Platform {

/// The client's random numbers. Main thread only.
class IRandom {
public:
    virtual ~IRandom() = default;

    /// Uniform in [min, max); `min` when the range is empty.
    virtual int Range(int min, int max) = 0;
    /// Uniform between the two, both included.
    virtual float Range(float min, float max) = 0;
    virtual glm::vec2 InsideUnitCircle() = 0;
};

/// A SplitMix64 generator: a seed gives the same numbers with every compiler and standard library.
class Random final : public IRandom {
public:
    /// Seeded by the system.
    Random();
    explicit Random(std::uint64_t seed) : _state(seed) {}

    int Range(int min, int max) override;
    float Range(float min, float max) override;
    glm::vec2 InsideUnitCircle() override;

    /// True with the given probability.
    bool Chance(float probability);

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

}  // namespace Platform
