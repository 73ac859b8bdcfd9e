#pragma once

#include <exception>
#include <string>

#include "base/errors.h"
#include "framework/messages/enum_text.h"
#include "shared/model/catalogue/shop.h"

namespace Shared::Data {

enum class ProgressExceptionCode : int {
    BoxIsNotAvailableForOpen = 0,
    NoAdWatchesAvailable = 1,
    PlayerNameIsNotUnique = 2,
    ConsumableIsNotAvailableToBuy = 3,
    GeneralException = 4,
};

/// A refused operation. Without a message of its own, its text is the name of its code.
template <class Enum>
class CodedError : public Base::WrappingError {
public:
    Enum Code;

    explicit CodedError(Enum code) : CodedError(code, Velmor::EnumText(code)) {}
    CodedError(Enum code, const std::string& message, const std::exception_ptr& inner = nullptr)
        : WrappingError(message, inner), Code(code) {}
};

class StoreException final : public CodedError<StoreOperationResultCode> {
public:
    using CodedError::CodedError;

    /// The text for the player.
    std::string GetString() const;
    std::string ToString() const { return what(); }
};

class ProgressException final : public CodedError<ProgressExceptionCode> {
public:
    using CodedError::CodedError;

    /// The text for the player.
    std::string GetString() const;
};

}  // namespace Shared::Data
