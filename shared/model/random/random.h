#pragma once

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

namespace Shared::Data {

/// A pseudo-random generator (SplitMix64). A draw is one atomic step, so threads may share it without a lock, and a
/// seed gives the same numbers with every standard library.
class Random {
public:
    /// Seeds unpredictably.
    Random();
    explicit Random(std::uint64_t seed) : _state(seed) {}

    void Seed(std::uint64_t seed) { _state = seed; }

    /// In [minValue, maxValue); equal bounds give `minValue`, reversed ones raise `ArgumentOutOfRangeError`.
    int Next(int minValue, int maxValue);
    int Next(int maxValue) { return Next(0, maxValue); }
    /// In [0, 1).
    double NextDouble();

private:
    std::uint64_t NextBits();

    std::atomic<std::uint64_t> _state;
};

namespace RandomExtensions {
float GetNextFloat(Random& random, float minValue, float maxValue);
}

namespace ThreadSafeRandom {
/// The calling thread's own generator.
Random& ThisThreadsRandom();
}  // namespace ThreadSafeRandom

namespace ListExtensions {
template <class T>
void Shuffle(std::vector<T>& list) {
    Random& random = ThreadSafeRandom::ThisThreadsRandom();
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[random.Next(n)], list[n - 1]);
}
}  // namespace ListExtensions

/// The room rules' source of chance.
class IRandomProvider {
public:
    virtual ~IRandomProvider() = default;

    /// In [minValue, maxValue).
    virtual int Next(int minValue, int maxValue) = 0;
    /// Any int but the highest.
    virtual int Next() = 0;
    virtual float Next(float minValue, float maxValue) = 0;
    /// 1 to 100.
    virtual std::uint8_t NextPercent() = 0;
    virtual bool NextBool() = 0;
    virtual Random& GetRandom() = 0;
};

/// Draws from the one generator that all rooms of the process share. Safe from any thread.
class RandomProvider final : public IRandomProvider {
public:
    int Next(int minValue, int maxValue) override;
    int Next() override;
    float Next(float minValue, float maxValue) override;
    std::uint8_t NextPercent() override;
    bool NextBool() override;
    Random& GetRandom() override;
};

/// Makes the shared generator and the calling thread's repeatable. With a manual clock, which runs timers on the
/// caller's thread, that is every draw of a room.
void SeedRandomSources(std::uint64_t seed);

}  // namespace Shared::Data
