#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "framework/serialization/codec.h"

/// Byte layouts as text: "01 2c ff".
namespace Testing {

inline std::string Hex(Velmor::ByteSpan bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) text += fmt::format("{}{:02x}", text.empty() ? "" : " ", byte);
    return text;
}

/// Blanks and commas are free, and "00*16" repeats a byte.
inline Velmor::Bytes FromHex(std::string_view text) {
    Velmor::Bytes bytes;
    while (!text.empty()) {
        std::size_t used = 1;
        if (text[0] == '*') {
            const std::size_t count = std::stoul(std::string(text.substr(1)), &used);
            bytes.resize(bytes.size() + count - 1, bytes.back());
            ++used;
        } else if (text[0] != ' ' && text[0] != ',') {
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text.substr(0, 2)), &used, 16)));
        }
        text.remove_prefix(used);
    }
    return bytes;
}

/// What `write(ITypeWriter&)` writes.
Velmor::Bytes Written(auto write) {
    Velmor::MemoryStream stream;
    Velmor::ITypeWriter writer(stream);
    write(writer);
    writer.Flush();
    return std::move(stream).Content();
}

Velmor::Bytes Encode(const auto& value) {
    return Written([&](Velmor::ITypeWriter& writer) { Velmor::Write(writer, value); });
}

template <class T>
T Decode(Velmor::ByteSpan bytes) {
    Velmor::ITypeReader reader(bytes);
    return Velmor::Read<T>(reader);
}

template <class T>
T Decode(std::string_view hex) {
    return Decode<T>(FromHex(hex));
}

/// `value` is written as `hex`, and `hex` is read, to its last byte, as something that is written the same way.
template <class T>
void ExpectWire(const T& value, std::string_view hex) {
    const Velmor::Bytes bytes = FromHex(hex);
    EXPECT_EQ(Hex(Encode(value)), Hex(bytes));
    Velmor::ITypeReader reader(bytes);
    EXPECT_EQ(Hex(Encode(Velmor::Read<T>(reader))), Hex(bytes)) << "after reading";
    EXPECT_EQ(reader.Remaining(), 0U) << hex;
}

/// The text of the error that `work` raises.
std::string ErrorOf(auto work) {
    try {
        work();
    } catch (...) {
        return Base::ErrorText();
    }
    return "(no error)";
}

}  // namespace Testing
