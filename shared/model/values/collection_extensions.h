#pragma once

#include <algorithm>
#include <memory>

#include "framework/serialization/entity_dictionary.h"
#include "framework/sync/change_set.h"

namespace Shared::Data {

namespace EntityDictionaryExtensions {

template <class T>
bool IsNullOrEmpty(const Velmor::EntityDictionary<T>* dictionary) {
    return !dictionary || dictionary->Count() == 0;
}

template <class T>
bool TryGetValue(const Velmor::EntityDictionary<T>& dictionary, int key, std::shared_ptr<const T>& record) {
    record = dictionary[key];
    return record != nullptr;
}

/// Raises `KeyNotFoundError` when there is no such record.
template <class T>
const T& GetWithAssert(const Velmor::EntityDictionary<T>& dictionary, int id) {
    return dictionary.At(id);
}

}  // namespace EntityDictionaryExtensions

namespace ChangeSetExtensions {

/// Every record index that has a change.
inline Base::OrderedSet<int> GetAllRecords(const Velmor::ChangeSet& changeSet) {
    return Velmor::ChangeSet::GetAllRecords(changeSet);
}

}  // namespace ChangeSetExtensions

namespace DictionaryExtensions {

/// Equal values under equal keys, in any order. Null equals only null; lists are compared item by item.
template <class Key, class Value>
bool IsEqual(const Base::OrderedMap<Key, Value>* dict, const Base::OrderedMap<Key, Value>* other) {
    if (!dict || !other) return dict == other;
    const auto isInOther = [&](const auto& entry) {
        const Value* value = other->Find(entry.first);
        return value && *value == entry.second;
    };
    return dict == other || (dict->size() == other->size() && std::ranges::all_of(*dict, isInOther));
}

}  // namespace DictionaryExtensions

namespace EnumerableExtensions {

template <class T>
bool TryFirstOrDefault(const auto& source, T& value) {
    const auto first = std::begin(source);
    const bool any = first != std::end(source);
    value = any ? T(*first) : T();
    return any;
}

}  // namespace EnumerableExtensions

}  // namespace Shared::Data
