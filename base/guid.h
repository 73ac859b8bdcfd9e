#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// A 128-bit identifier. `Bytes` is the wire order, in which the first three groups of the text are little-endian.
struct Guid {
    std::array<std::uint8_t, 16> Bytes{};

    static Guid NewGuid();
    /// Reads the form that `ToString` writes, in either case.
    static std::optional<Guid> Parse(std::string_view text);

    bool IsEmpty() const { return *this == Guid{}; }
    /// "00112233-4455-6677-8899-aabbccddeeff"
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

}  // namespace Base

template <>
struct std::hash<Base::Guid> {
    std::size_t operator()(const Base::Guid& guid) const noexcept {
        return std::hash<std::string_view>()({reinterpret_cast<const char*>(guid.Bytes.data()), guid.Bytes.size()});
    }
};
