#pragma once

#include "framework/serialization/fields.h"

namespace Velmor {

/// A data record: its `Id`, then its body.
class EntityBase : public ISerializable, public FieldForms {
public:
    int Id = 0;

    void Serialize(ITypeWriter& writer) const override;
    void Deserialize(ITypeReader& reader) override;

protected:
    virtual void SerializeBody(ITypeWriter& writer) const = 0;
    virtual void DeserializeBody(ITypeReader& reader) = 0;
};

/// A record whose body is the field list of `Derived`.
template <class Derived, class Parent = EntityBase>
class Entity : public Parent {
protected:
    void SerializeBody(ITypeWriter& writer) const override { WriteFields(writer, static_cast<const Derived&>(*this)); }
    void DeserializeBody(ITypeReader& reader) override { ReadFields(reader, static_cast<Derived&>(*this)); }
};

/// A presence flag and the record; errors name the record's type.
template <std::derived_from<EntityBase> T>
void WriteEntity(ITypeWriter& writer, const std::optional<T>& entity) {
    Velmor::Write(writer, entity);
}

template <std::derived_from<EntityBase> T>
std::optional<T> ReadEntity(ITypeReader& reader) {
    return Velmor::Read<std::optional<T>>(reader);
}

}  // namespace Velmor
