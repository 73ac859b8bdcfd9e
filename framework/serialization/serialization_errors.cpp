#include "framework/serialization/serialization_errors.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <fmt/core.h>

namespace Velmor {

InvalidCastError::InvalidCastError(const std::type_info& actual, const std::type_info& wanted)
    : Error(fmt::format("Unable to cast '{}' to '{}'", FullTypeName(actual), FullTypeName(wanted))) {}

ValueTooWideError::ValueTooWideError(const std::type_info& type, std::string_view value, std::size_t wireBytes)
    : SerializationError(fmt::format("{} {} doesn't fit in the {} byte{} of its wire form", FullTypeName(type), value,
                                     wireBytes, wireBytes == 1 ? "" : "s")) {}

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void RethrowWithContext(std::string_view context) {
    throw SerializationError(fmt::format("{}: {}", context, Base::ErrorText()));
}

void RethrowWithContext(std::string_view context, const std::type_info& record) {
    RethrowWithContext(fmt::format("{}<{}>", context, FullTypeName(record)));
}

}  // namespace Velmor
