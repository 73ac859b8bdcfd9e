#pragma once

#include <cstdint>
#include <string>

#include "framework/serialization/type_reader.h"
#include "framework/serialization/type_writer.h"

namespace Velmor {

enum class ResultCode : std::uint16_t {
    OK = 0,
    UnknownOperation = 1,
    MessageProcessingError = 2,
    SendRequestError = 3,
    RequestProcessingError = 4,
    NotAuthorized = 5,
};

/// The code's name, or its number when it has none.
std::string ToString(ResultCode code);

/// How a request ended: the start of every response, over UDP and HTTP alike.
struct ResponseResult {
    Velmor::ResultCode ResultCode = Velmor::ResultCode::OK;
    std::string Message;

    bool Success() const { return ResultCode == Velmor::ResultCode::OK; }
    void SetError(std::string message);

protected:
    void WriteResult(ITypeWriter& writer) const;
    void ReadResult(ITypeReader& reader);
};

}  // namespace Velmor
