#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace Base {

/// A vector that keeps its first `N` items in itself and goes to the heap only beyond them.
///
/// As with a vector, adding or removing invalidates pointers into it; so does moving it while its items are inline.
template <class T, std::size_t N>
class SmallVector {
    static_assert(N > 0);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    SmallVector() {}
    SmallVector(const SmallVector& other) {
        Reserve(other._size);
        try {
            std::uninitialized_copy(other.begin(), other.end(), begin());
        } catch (...) {
            // No destructor runs for what was never built.
            Release();
            throw;
        }
        _size = other._size;
    }
    SmallVector(SmallVector&& other) noexcept(std::is_nothrow_move_constructible_v<T>) { Take(other); }
    ~SmallVector() {
        clear();
        Release();
    }

    /// Reuses the items and the room that it has.
    SmallVector& operator=(const SmallVector& other) {
        if (this == &other) return *this;
        const std::size_t common = std::min(_size, other._size);
        std::copy(other.begin(), other.begin() + common, begin());
        if (other._size > _size) {
            Reserve(other._size);
            std::uninitialized_copy(other.begin() + common, other.end(), begin() + common);
        } else {
            std::destroy(begin() + other._size, end());
        }
        _size = other._size;
        return *this;
    }
    SmallVector& operator=(SmallVector&& other) noexcept(std::is_nothrow_move_constructible_v<T>) {
        if (this == &other) return *this;
        clear();
        Release();
        Take(other);
        return *this;
    }

    T* begin() { return Data(); }
    T* end() { return Data() + _size; }
    const T* begin() const { return Data(); }
    const T* end() const { return Data() + _size; }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    T& operator[](std::size_t position) { return Data()[position]; }
    const T& operator[](std::size_t position) const { return Data()[position]; }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (_size < _capacity) {
            T* const item = std::construct_at(end(), std::forward<Args>(args)...);
            ++_size;
            return *item;
        }
        // Built before the old items move, since the arguments may refer to one of them.
        const std::size_t capacity = 2 * _capacity;
        T* const items = Allocate(capacity);
        T* item = nullptr;
        try {
            item = std::construct_at(items + _size, std::forward<Args>(args)...);
            MoveTo(items, capacity);
        } catch (...) {
            if (item) std::destroy_at(item);
            Deallocate(items, capacity);
            throw;
        }
        ++_size;
        return *item;
    }

    T* erase(T* position) {
        std::move(position + 1, end(), position);
        std::destroy_at(end() - 1);
        --_size;
        return position;
    }

    /// Keeps the room that it has.
    void clear() {
        std::destroy(begin(), end());
        _size = 0;
    }

    bool operator==(const SmallVector& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    static T* Allocate(std::size_t capacity) { return std::allocator<T>().allocate(capacity); }
    static void Deallocate(T* items, std::size_t capacity) { std::allocator<T>().deallocate(items, capacity); }

    T* Inline() { return _inline; }
    const T* Inline() const { return _inline; }
    T* Data() { return _heap ? _heap : Inline(); }
    const T* Data() const { return _heap ? _heap : Inline(); }

    void Reserve(std::size_t capacity) {
        if (capacity <= _capacity) return;
        T* const items = Allocate(capacity);
        try {
            MoveTo(items, capacity);
        } catch (...) {
            Deallocate(items, capacity);
            throw;
        }
    }

    /// Moves the items into `items`, which then holds them. Copies them where a move could fail, which leaves them as
    /// they were.
    void MoveTo(T* items, std::size_t capacity) {
        if constexpr (std::is_nothrow_move_constructible_v<T>) {
            std::uninitialized_move(begin(), end(), items);
        } else {
            std::uninitialized_copy(begin(), end(), items);
        }
        std::destroy(begin(), end());
        Release();
        _heap = items;
        _capacity = capacity;
    }

    /// Frees the heap's room, with no items left in it.
    void Release() {
        if (_heap) Deallocate(_heap, _capacity);
        _heap = nullptr;
        _capacity = N;
    }

    /// Into an empty one with no heap room.
    void Take(SmallVector& other) {
        if (other._heap) {
            _heap = std::exchange(other._heap, nullptr);
            _capacity = std::exchange(other._capacity, N);
        } else {
            std::uninitialized_move(other.begin(), other.end(), Inline());
            std::destroy(other.begin(), other.end());
        }
        _size = std::exchange(other._size, 0);
    }

    T* _heap = nullptr;
    std::size_t _size = 0;
    std::size_t _capacity = N;
    /// Room for the items, which live only while the vector holds them.
    union {
        T _inline[N];
    };
};

}  // namespace Base
