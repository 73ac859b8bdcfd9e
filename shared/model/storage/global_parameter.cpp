/*
 * Serializes a parameter with its optional typed values, and provides getters that raise an error
 * through `ValueOf` when their field is absent.
 */
#include "shared/model/storage/global_parameter.h"

namespace Shared::Data {
namespace {

template <class T>
T ValueOf(const std::optional<T>& value) {
    if (!value) throw Base::MissingValueError("Parameter has null value");
    return *value;
}

/// Unlike other presence flags, only 1 counts, and any other leaves the value as it was.
template <class T>
void ReadIfFlagged(Velmor::ITypeReader& reader, std::optional<T>& value) {
    // With a flag of 0 or 2, say, nothing more is consumed, and the next byte is taken as the flag
    // of the next field.
    if (reader.ReadByte() == 1) value = Velmor::Read<T>(reader);
}

}  // namespace

int GlobalParameter::GetIntValue() const {
    return ValueOf(IntValue);
}

std::string GlobalParameter::GetStringValue() const {
    return ValueOf(StringValue);
}

float GlobalParameter::GetFloatValue() const {
    return ValueOf(FloatValue);
}

bool GlobalParameter::GetBoolValue() const {
    return ValueOf(BoolValue);
}

std::int64_t GlobalParameter::GetLongValue() const {
    return ValueOf(LongValue);
}

void GlobalParameter::SerializeBody(Velmor::ITypeWriter& writer) const {
    // `DeserializeBody` takes the fields one by one in this same order, so a new field has to be
    // added to both at the same place.
    Velmor::FieldWriter{writer}(Name, StringValue, IntValue, FloatValue, BoolValue, Flagged(DatetimeValue), LongValue);
}

void GlobalParameter::DeserializeBody(Velmor::ITypeReader& reader) {
    Velmor::FieldReader{reader}(Name, StringValue);
    ReadIfFlagged(reader, IntValue);
    ReadIfFlagged(reader, FloatValue);
    ReadIfFlagged(reader, BoolValue);
    ReadIfFlagged(reader, DatetimeValue);
    ReadIfFlagged(reader, LongValue);
}

}  // namespace Shared::Data
