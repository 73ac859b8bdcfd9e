/*
 * Words the error for a missing value, and reads a held exception's text by rethrowing it; a null
 * pointer gives empty text.
 */
#include "base/errors.h"

namespace Base {

void ThrowMissing(std::string_view what) {
    throw MissingValueError(std::string(what) + " is missing");
}

std::string ErrorText(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace Base
