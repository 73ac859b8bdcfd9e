/*
 * Derives integers, floats, points and chances from one 64-bit state, which each draw advances, so
 * the order of calls decides the results.
 */
#include "platform/application/random.h"

#include <cmath>
#include <random>

#include <glm/geometric.hpp>

namespace Platform {
namespace {

// A float holds 24 significant bits, so every draw up to 16777215 converts exactly.
constexpr int kFloatBits = 24;
constexpr float kFloatSteps = 1 << kFloatBits;

std::uint64_t SystemSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

}  // namespace

Random::Random() : Random(SystemSeed()) {}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, as `max - min` can overflow an int.
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % width));
}

float Random::Range(float min, float max) {
    // Dividing by the largest draw lets the fraction reach 1.
    return std::lerp(min, max, static_cast<float>(Next() >> (64 - kFloatBits)) / (kFloatSteps - 1));
}

glm::vec2 Random::InsideUnitCircle() {
    while (true) {
        const glm::vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1.0f) {
            return point;
        }
    }
}

bool Random::Chance(float probability) {
    // Divided by the full count, the fraction stays below 1: probability 1 always succeeds, 0
    // never.
    return static_cast<float>(Next() >> (64 - kFloatBits)) / kFloatSteps < probability;
}

std::uint64_t Random::Next() {
    std::uint64_t value = _state += 0x9e3779b97f4a7c15;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

}  // namespace Platform
