/*
 * Turns one atomic 64-bit state into integers, fractions and floats, with `NextBits` beneath every
 * draw. `RandomProvider` shares one generator across the process, while `ThreadSafeRandom` keeps
 * one for each thread.
 */
#include "shared/model/random/random.h"

#include <chrono>
#include <limits>
#include <random>

#include <fmt/format.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/time_source.h"

namespace Shared::Data {
namespace {

std::uint32_t SeedOfThisThread() {
    const auto tickCount = static_cast<std::uint32_t>(Base::Time::Elapsed() / std::chrono::milliseconds(1));
    // The thread id separates threads that start in the same millisecond.
    return tickCount * 31 + static_cast<std::uint32_t>(gettid());
}

}  // namespace

Random::Random() : Random(std::random_device()()) {}

int Random::Next(int minValue, int maxValue) {
    if (minValue > maxValue) {
        throw Base::ArgumentOutOfRangeError(fmt::format("The minimum {} is above the maximum {}", minValue, maxValue));
    }
    // Widened first, since the difference can overflow an int: the full span is 4294967295.
    const auto range = static_cast<std::uint64_t>(std::int64_t{maxValue} - minValue);
    if (range == 0) return minValue;
    // 64 bits against a range of at most 32 leave no bias that could be measured.
    return static_cast<int>(minValue + static_cast<std::int64_t>(NextBits() % range));
}

double Random::NextDouble() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the largest result stays just
    // below 1.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

std::uint64_t Random::NextBits() {
    // The atomic addition returns the new state, and the mixing works on that local copy, so
    // concurrent draws each get their own step.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomExtensions::GetNextFloat(Random& random, float minValue, float maxValue) {
    const float range = maxValue - minValue;
    return static_cast<float>(random.NextDouble() * range + minValue);
}

Random& ThreadSafeRandom::ThisThreadsRandom() {
    thread_local Random local(SeedOfThisThread());
    return local;
}

int RandomProvider::Next(int minValue, int maxValue) {
    return GetRandom().Next(minValue, maxValue);
}

int RandomProvider::Next() {
    return Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

float RandomProvider::Next(float minValue, float maxValue) {
    return RandomExtensions::GetNextFloat(GetRandom(), minValue, maxValue);
}

std::uint8_t RandomProvider::NextPercent() {
    // The upper bound is exclusive, so 101 makes 100 possible.
    return static_cast<std::uint8_t>(Next(1, 101));
}

bool RandomProvider::NextBool() {
    return Next(0, 2) != 0;
}

Random& RandomProvider::GetRandom() {
    static Random shared;
    return shared;
}

void SeedRandomSources(std::uint64_t seed) {
    RandomProvider().GetRandom().Seed(seed);
    // The complement gives this generator a different state, so the two do not produce the same
    // sequence.
    ThreadSafeRandom::ThisThreadsRandom().Seed(~seed);
}

}  // namespace Shared::Data
