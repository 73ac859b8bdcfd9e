#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <typeinfo>

#include "base/errors.h"

namespace Velmor {

/// The input ended in the middle of a value.
struct EndOfStreamError : Base::FormatError {
    EndOfStreamError() : FormatError("Unable to read beyond the end of the stream.") {}
};

/// A failure of writing or reading, with the name of the form in which it happened.
struct SerializationError : Base::FormatError {
    using FormatError::FormatError;
};

/// A message or a property is of another type than the one asked for.
struct InvalidCastError : Base::Error {
    InvalidCastError(const std::type_info& actual, const std::type_info& wanted);
};

/// A value that its wire form is too narrow for. Written as it stands, it would come out as another.
struct ValueTooWideError : SerializationError {
    ValueTooWideError(const std::type_info& type, std::string_view value, std::size_t wireBytes);
};

/// A type's name with its namespaces.
std::string FullTypeName(const std::type_info& type);

/// Raises the error being handled again, as a `SerializationError` reading "`context`: its text".
[[noreturn]] void RethrowWithContext(std::string_view context);
/// The same, with "`context`<the record's name>" in front.
[[noreturn]] void RethrowWithContext(std::string_view context, const std::type_info& record);

}  // namespace Velmor
