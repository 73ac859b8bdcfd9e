#pragma once

#include "framework/messages/message.h"

// The bases of a repository's snapshot. They have no code of their own:
//
//     struct GetSheepResponse final : MessageOf<GetSheepResponse, 41, GetAllResponse<Sheep>> {
//         using MessageOf::MessageOf;
//     };

namespace Velmor {

/// Asks for the whole content of a repository.
class GetAllRequestBase : public RequestBase {
protected:
    using RequestBase::RequestBase;

    void SerializeRequestBody(ITypeWriter& /*writer*/) const override {}
    void DeserializeRequestBody(ITypeReader& /*reader*/) override {}
};

template <class T>
class GetAllResponse : public ResponseBase {
public:
    /// Empty in a failed response.
    std::vector<T> Records;
    int Revision = 0;

protected:
    explicit GetAllResponse(std::uint8_t operationCode, std::vector<T> records = {}, int revision = 0)
        : ResponseBase(operationCode), Records(std::move(records)), Revision(revision) {}

    void SerializeResponseBody(ITypeWriter& writer) const override { FieldWriter{writer}(Records, Revision); }
    void DeserializeResponseBody(ITypeReader& reader) override { FieldReader{reader}(Records, Revision); }
};

}  // namespace Velmor
