// What writing and reading a message costs, in time and in heap allocations.

#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#if defined(__has_feature) && (__has_feature(address_sanitizer) || __has_feature(thread_sanitizer))
#define RIDIVER_SANITIZED_HEAP 1
#include <sanitizer/allocator_interface.h>
#endif

#include "framework/pooling/stream_pool.h"
#include "shared/model/room/events.h"
#include "shared/model/room/update_events.h"

namespace {
thread_local std::int64_t allocations = 0;
}

#ifdef RIDIVER_SANITIZED_HEAP
// A sanitizer owns the heap's operators, so the count comes from its hook, which sees every allocation.
namespace {
void CountAllocation(const volatile void* /*memory*/, std::size_t /*size*/) {
    ++allocations;
}
void IgnoreFree(const volatile void* /*memory*/) {}
[[maybe_unused]] const int kHooked = __sanitizer_install_malloc_and_free_hooks(&CountAllocation, &IgnoreFree);
}  // namespace
#else
// These serve the whole program; the count costs the other benchmarks one increment.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++allocations;
    return std::malloc(std::max<std::size_t>(size, 1));
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}
#endif

namespace Shared::Data {
namespace {

using namespace Velmor;

struct FlatEvent final : Event<FlatEvent, 1> {
    int Attacker = 7;
    int Target = 300;
    int Points = 70'000;
    float X = 1.5f;
    float Z = -2.5f;
    std::int64_t Ticks = 638'000'000'000'000'000;
    std::uint16_t Mask = 2057;
    bool IsTired = true;

    static void Fields(auto& self, auto& field) {
        field(self.Attacker, self.Target, self.Points, self.X, self.Z, self.Ticks, self.Mask, self.IsTired);
    }
};

TransformSyncEvent SixteenTransforms() {
    TransformSyncEvent sync;
    for (int index = 0; index < 16; ++index) {
        const Position position(static_cast<float>(index) * 3.7f, 0, -21.3f);
        sync.Transforms.emplace_back(index, TransformMap{{ZararoType::Captain, {position, index * 22}}});
    }
    return sync;
}

UpdateCharactersEvent FortyUpdates() {
    UpdateCharactersEvent event;
    for (int index = 0; index < 40; ++index) {
        CharacterUpdate& update = event.Updates.emplace_back(index);
        update.AddToMask(CharacterUpdateMask::CurrentHealth);
        update.AddToMask(CharacterUpdateMask::Experience);
        update.AddToMask(CharacterUpdateMask::OwningPlayerIndex);
        update.CurrentHealth = 100 - index;
        update.Experience = 40 * index;
        update.OwningPlayerIndex = index % 8;
    }
    return event;
}

/// The least that a safe codec can do: a bounds check and a copy for each field.
template <bool IsWriting>
struct MemcpyCursor {
    std::span<std::uint8_t> Rest;

    void operator()(auto&... fields) { (Copy(fields), ...); }
    void Copy(auto& field) {
        if (Rest.size() < sizeof field) throw EndOfStreamError();
        if constexpr (IsWriting) {
            std::memcpy(Rest.data(), &field, sizeof field);
        } else {
            std::memcpy(&field, Rest.data(), sizeof field);
        }
        Rest = Rest.subspan(sizeof field);
    }
};

/// Times `work` in bursts, so that two of them can take turns and meet the same machine.
class BurstTimer {
public:
    static constexpr int kBurst = 10'000;

    void Run(auto work) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kBurst; ++i) work();
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        _nanoseconds.push_back(elapsed.count() / kBurst);
    }
    double MedianNanoseconds() {
        std::ranges::sort(_nanoseconds);
        return _nanoseconds[_nanoseconds.size() / 2];
    }

private:
    std::vector<double> _nanoseconds;
};

/// Both sides write eight fields into a buffer that they already have, and read them back.
void FlatMessageAgainstMemcpy(benchmark::State& state) {
    const BinarySerializer serializer;
    PooledMemoryStream stream(ArrayPool::Shared(), 64);
    Bytes buffer(64);
    FlatEvent sent;
    FlatEvent received;
    benchmark::DoNotOptimize(sent);
    benchmark::DoNotOptimize(received);
    benchmark::DoNotOptimize(buffer);

    BurstTimer codec;
    BurstTimer copy;
    for (auto _ : state) {
        codec.Run([&] {
            stream.SetPosition(0);
            serializer.Serialize(sent, stream);
            benchmark::ClobberMemory();
            serializer.Deserialize(received, stream.GetBuffer().first(static_cast<std::size_t>(stream.Length())));
            benchmark::ClobberMemory();
        });
        copy.Run([&] {
            MemcpyCursor<true> writer{buffer};
            FlatEvent::Fields(sent, writer);
            benchmark::ClobberMemory();
            MemcpyCursor<false> reader{buffer};
            FlatEvent::Fields(received, reader);
            benchmark::ClobberMemory();
        });
    }
    state.counters["codec_ns"] = codec.MedianNanoseconds();
    state.counters["memcpy_ns"] = copy.MedianNanoseconds();
    state.counters["ratio"] = codec.MedianNanoseconds() / copy.MedianNanoseconds();
}

void Measure(benchmark::State& state, const MessageBase& message, auto work) {
    // Warms the pools: the first run teaches them the size, and the second stocks an array of it.
    work();
    work();
    std::int64_t counted = 0;
    for (auto _ : state) {
        const std::int64_t before = allocations;
        work();
        counted += allocations - before;
    }
    state.counters["allocations"] = {static_cast<double>(counted), benchmark::Counter::kAvgIterations};
    state.counters["bytes"] = static_cast<double>(BinarySerializer().Serialize(message).size());
}

/// As the sender does it: rent a stream, write, return it.
void WriteThroughPool(benchmark::State& state, const MessageBase& message) {
    const BinarySerializer serializer;
    const VelmorStreamPool pool(64);
    Measure(state, message, [&] {
        PooledMemoryStream stream = pool.Rent(typeid(message));
        serializer.Serialize(message, stream);
        benchmark::DoNotOptimize(stream.GetBuffer().data());
        pool.Return(stream, typeid(message));
    });
}

template <class Message>
void ReadIntoNewMessage(benchmark::State& state, const Message& message) {
    const BinarySerializer serializer;
    const Bytes bytes = serializer.Serialize(message);
    Measure(state, message, [&] { benchmark::DoNotOptimize(serializer.DeserializeAs<Message>(bytes)); });
}

BENCHMARK(FlatMessageAgainstMemcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WriteThroughPool, flat, FlatEvent());
BENCHMARK_CAPTURE(ReadIntoNewMessage, flat, FlatEvent());
BENCHMARK_CAPTURE(WriteThroughPool, 16_transforms, SixteenTransforms());
BENCHMARK_CAPTURE(ReadIntoNewMessage, 16_transforms, SixteenTransforms());
BENCHMARK_CAPTURE(WriteThroughPool, 40_updates, FortyUpdates());
BENCHMARK_CAPTURE(ReadIntoNewMessage, 40_updates, FortyUpdates());

}  // namespace
}  // namespace Shared::Data
