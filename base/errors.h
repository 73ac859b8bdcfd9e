#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Base {

/// Root of every error that the project raises.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ArgumentError : Error {
    using Error::Error;
};
struct ArgumentOutOfRangeError : ArgumentError {
    using ArgumentError::ArgumentError;
};
struct DuplicateKeyError : ArgumentError {
    DuplicateKeyError() : ArgumentError("An item with the same key has already been added") {}
    using ArgumentError::ArgumentError;
};
struct KeyNotFoundError : Error {
    KeyNotFoundError() : Error("The given key was not present") {}
    using Error::Error;
};
struct InvalidOperationError : Error {
    using Error::Error;
};
/// Something that may be absent was used as if it were there.
struct MissingValueError : Error {
    using Error::Error;
};
/// Bytes or text that don't follow their format.
struct FormatError : Error {
    using Error::Error;
};
struct NotImplementedError : Error {
    NotImplementedError() : Error("The method or operation is not implemented.") {}
    using Error::Error;
};
/// An error that may have another as its cause.
struct WrappingError : Error {
    std::exception_ptr Inner;

    explicit WrappingError(const std::string& message, std::exception_ptr inner = nullptr)
        : Error(message), Inner(std::move(inner)) {}
};
/// Raised by awaiting a cancelled task. A task that lets it escape ends as cancelled, which is not logged.
struct OperationCanceled : Error {
    OperationCanceled() : Error("A task was canceled.") {}
};

[[noreturn]] void ThrowMissing(std::string_view what);

/// What an optional or a pointer holds; raises `MissingValueError` naming `what` when it is empty.
template <class Holder>
decltype(auto) Required(Holder&& holder, std::string_view what) {
    if (!holder) ThrowMissing(what);
    return *holder;
}

/// The text of any exception; by default, of the one being handled.
std::string ErrorText(const std::exception_ptr& error = std::current_exception());

}  // namespace Base
