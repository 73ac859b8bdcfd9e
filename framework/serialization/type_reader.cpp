/*
 * Decodes the values whose wire form needs more than a plain copy: dates, strings and byte arrays.
 * Each takes its bytes through the header's bounds-checked cursor, so truncated input raises an
 * error there, except that a byte array is cut short. Strings are repaired rather than refused.
 */
#include "framework/serialization/type_reader.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/serialization/serialization_errors.h"

namespace Velmor {
namespace {

struct Utf8Sequence {
    std::size_t Size = 1;
    bool IsValid = true;
};

/// The character that `text` starts with, or the longest start of one. Overlong forms and surrogates are invalid.
Utf8Sequence FirstSequence(ByteSpan text) {
    // `text` must not be empty.
    const int lead = text[0];
    if (lead < 0x80) return {};
    // 0x80 to 0xbf can only continue a character, 0xc0 and 0xc1 would start overlong forms, and
    // anything above 0xf4 lies beyond U+10FFFF.
    if (lead < 0xc2 || lead > 0xf4) return {.IsValid = false};

    const std::size_t size = lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    // Only the second byte has a narrowed range: after 0xe0 and 0xf0 it excludes overlong forms,
    // after 0xed surrogates, after 0xf4 values beyond U+10FFFF.
    int lowest = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    int highest = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
    for (std::size_t i = 1; i < size; ++i) {
        // The offending byte is not consumed: 0xe2 0x82 0x41 gives size 2, so one U+FFFD, and then
        // "A" is decoded normally.
        if (i == text.size() || text[i] < lowest || text[i] > highest) return {.Size = i, .IsValid = false};
        lowest = 0x80;
        highest = 0xbf;
    }
    return {.Size = size};
}

std::string DecodeUtf8(ByteSpan bytes) {
    if (std::ranges::all_of(bytes, [](std::uint8_t byte) { return byte < 0x80; })) return {bytes.begin(), bytes.end()};

    std::string text;
    // The size is at least 1 even for invalid input, so the loop always advances.
    while (!bytes.empty()) {
        const auto [size, isValid] = FirstSequence(bytes);
        text += isValid ? std::string_view(reinterpret_cast<const char*>(bytes.data()), size) : "\uFFFD";
        bytes = bytes.subspan(size);
    }
    return text;
}

}  // namespace

Base::DateTime BinaryTypeReader::ReadDate() {
    const std::uint64_t binary = ReadULong();
    const auto ticks = static_cast<std::int64_t>(binary & WireFormat::kDateTicksMask);
    // A local time is stored as UTC, which within the calendar's first day may have wrapped below zero.
    const std::int64_t unwrapped = ticks - static_cast<std::int64_t>(WireFormat::kDateTicksMask + 1);
    // A local date at -5 ticks arrives as 2^62 - 5; subtracting 2^62 restores -5, which is less
    // than a day below zero.
    const bool wrapped = (binary & WireFormat::kDateIsLocal) != 0 && Base::TimeSpan(-unwrapped) < std::chrono::days(1);
    return Base::DateTime(wrapped ? unwrapped : ticks,
                          static_cast<Base::DateTimeKind>(binary >> WireFormat::kDateKindShift));
}

std::string BinaryTypeReader::ReadString() {
    return DecodeUtf8(ReadRaw(ReadStringLength()));
}

Bytes BinaryTypeReader::ReadBytes() {
    const int length = ReadInt();
    if (length < 0) throw Base::ArgumentOutOfRangeError(fmt::format("Negative length of a byte array: {}", length));
    // The cap keeps a huge announced length from raising an error or sizing the allocation.
    const ByteSpan bytes = ReadRaw(std::min(static_cast<std::size_t>(length), Remaining()));
    return {bytes.begin(), bytes.end()};
}

std::size_t BinaryTypeReader::ReadStringLength() {
    constexpr int kLastShift = 28;
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const std::size_t group = ReadByte();
        // The fifth group may add only three bits to the 28 before it. The check also rejects a
        // continuation bit there, which ends the loop. For example, 0xac 0x02 gives 44 + 2 * 128 =
        // 300.
        if (shift == kLastShift && group > 0x07) throw Base::FormatError("A string's length exceeds 31 bits");
        length |= (group & 0x7f) << shift;
        if (group < 0x80) return length;
    }
}

void BinaryTypeReader::ThrowEndOfStream() {
    throw EndOfStreamError();
}

void BinaryTypeReader::ThrowUnknownWidth(int width) {
    throw Base::FormatError(fmt::format("Unknown int type while serializing: {}", width));
}

}  // namespace Velmor
