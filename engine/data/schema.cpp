/*
 * Lists a component's members through the description of its actual class, then loads, copies or
 * looks them up by that list.
 */
#include "engine/data/schema.h"

#include <algorithm>

namespace Engine {

Members Members::Of(Component& component) {
    Members members;
    component.GetType().Describe(component, members);
    return members;
}

void Members::Read(const DataReader& reader, std::string_view ignored) const {
    for (const auto& [key, value] : reader.Entries()) {
        const auto field = std::ranges::find(Fields, key, &Field::Name);
        if (field != Fields.end()) {
            field->Read(value, field->Address);
        } else if (key != ignored) {
            value.Fail("unknown field");
        }
    }
}

void Members::CopyTo(const Members& copy, const Remapper& remap) const {
    // Pairs fields by index, so both lists must come from the same class.
    for (std::size_t i = 0; i < Fields.size(); ++i) Fields[i].Copy(Fields[i].Address, copy.Fields[i].Address, remap);
}

const Members::Method* Members::FindMethod(std::string_view name) const {
    const auto found = std::ranges::find(Methods, name, &Method::Name);
    // Points into Methods, so it is good only as long as that list is.
    return found == Methods.end() ? nullptr : &*found;
}

}  // namespace Engine
