/*
 * Gives typed access to parsed JSON and reports a mismatch as an AssetError that tells where it
 * is. A reader only points to its value, and makes further readers for items and members,
 * extending the place text on the way down. ResolveNode turns a text into a node, searching
 * outwards from the reader's own node.
 */
#include "engine/data/data_reader.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/data/asset_store.h"
#include "engine/data/data.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

/// The nodes of that name that lie least deep below `top`, `top` itself coming last.
std::vector<Node*> ShallowestNamed(Node& top, std::string_view name) {
    // Goes down level by level and finishes the level on which the first match appears, so that
    // the caller sees equally deep namesakes and can report them as ambiguous.
    std::vector<Node*> named;
    for (std::vector<Node*> level = top.Children(); named.empty() && !level.empty();) {
        for (Node* node : std::exchange(level, {})) {
            if (node->Name() == name) named.push_back(node);
            for (int i = 0; i < node->ChildCount(); ++i) level.push_back(&node->Child(i));
        }
    }
    if (named.empty() && top.Name() == name) named.push_back(&top);
    return named;
}

}  // namespace

// The data and the store are held by pointer, so both must outlive the reader and those made from
// it.
DataReader::DataReader(const Data& data, AssetStore& assets, Node* node, std::string place)
    : _data(&data), _assets(&assets), _node(node), _place(std::move(place)) {}

template <class T>
const T& DataReader::As(std::string_view expected) const {
    if (const T* value = std::get_if<T>(&_data->Value)) return *value;
    Fail(fmt::format("expected {}", expected));
}

bool DataReader::IsNull() const {
    return std::holds_alternative<std::nullptr_t>(_data->Value);
}

bool DataReader::IsBool() const {
    return std::holds_alternative<bool>(_data->Value);
}

bool DataReader::IsNumber() const {
    return std::holds_alternative<double>(_data->Value);
}

bool DataReader::IsText() const {
    return std::holds_alternative<std::string>(_data->Value);
}

bool DataReader::IsList() const {
    return std::holds_alternative<Data::List>(_data->Value);
}

bool DataReader::IsObject() const {
    return std::holds_alternative<Data::Object>(_data->Value);
}

bool DataReader::Bool() const {
    return As<bool>("true or false");
}

double DataReader::Number() const {
    return As<double>("a number");
}

std::int64_t DataReader::Integer(std::int64_t min, std::int64_t max) const {
    // Beyond this a double no longer holds every whole number.
    constexpr double kExactLimit = 0x1p53;
    const double number = Number();
    // From 0 to 10, 3.0 passes as 3, while 3.5 and 11 fail. The limit is tested before the cast
    // because converting a double that doesn't fit the integer is undefined.
    if (number == std::trunc(number) && std::abs(number) <= kExactLimit) {
        const auto integer = static_cast<std::int64_t>(number);
        if (integer >= min && integer <= max) return integer;
    }
    Fail(fmt::format("expected a whole number from {} to {}", min, max));
}

const std::string& DataReader::Text() const {
    return As<std::string>("a text");
}

void DataReader::Numbers(std::span<float> numbers) const {
    const auto* list = std::get_if<Data::List>(&_data->Value);
    const auto isNumber = [](const Data& item) { return std::holds_alternative<double>(item.Value); };
    // Everything is checked before the first write, so a failure leaves the caller's numbers
    // untouched. The length must match exactly: three floats accept neither two numbers nor four.
    if (!list || list->size() != numbers.size() || !std::ranges::all_of(*list, isNumber)) {
        Fail(fmt::format("expected a list of {} numbers", numbers.size()));
    }
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = static_cast<float>(std::get<double>((*list)[i].Value));
}

std::vector<DataReader> DataReader::Items() const {
    std::vector<DataReader> items;
    for (const Data& item : As<Data::List>("a list")) {
        // The size so far is the index of the item being added, so the third item of "points" is
        // placed at "points[2]".
        items.emplace_back(item, *_assets, _node, fmt::format("{}[{}]", _place, items.size()));
    }
    return items;
}

std::vector<std::pair<std::string_view, DataReader>> DataReader::Entries() const {
    std::vector<std::pair<std::string_view, DataReader>> entries;
    // The keys are views into the data and are valid only as long as it is.
    for (const auto& [key, value] : As<Data::Object>("an object")) entries.emplace_back(key, Member(key, value));
    return entries;
}

DataReader DataReader::Member(std::string_view key, const Data& value) const {
    return {value, *_assets, _node, _place.empty() ? std::string(key) : fmt::format("{}.{}", _place, key)};
}

std::optional<DataReader> DataReader::Find(std::string_view key) const {
    // Called for its check alone: Data::Find returns null for a value that is no object, which
    // would pass for a missing member.
    As<Data::Object>("an object");
    const Data* value = _data->Find(key);
    return value ? std::optional(Member(key, *value)) : std::nullopt;
}

DataReader DataReader::operator[](std::string_view key) const {
    if (auto member = Find(key)) return *std::move(member);
    Fail(fmt::format("\"{}\" is missing", key));
}

void DataReader::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        // Fails through the member's own reader, so the message gives the place of the unknown
        // field.
        if (std::ranges::find(keys, key) == keys.end()) value.Fail("unknown field");
    }
}

Node& DataReader::ResolveNode() const {
    const std::string_view path = Text();
    Node* found = nullptr;
    if (path.ends_with(".json")) {
        // A failure inside the template is raised again with the place of this reference in front
        // of it.
        Attempt([&] { found = &_assets->Template(Text()); });
    } else if (_node && path.starts_with('.')) {
        found = _node->Find(path);
    } else {
        // For "Panel/Title", "Panel" is searched for by name, and Node::Find gets "/Title" from
        // each match.
        const std::string_view first = path.substr(0, path.find('/'));
        // The nearest surroundings win: the parent is tried only when nothing below the current
        // top fits. A reader without a node skips the loop and fails.
        for (Node* top = _node; top && !found; top = top->Parent()) {
            for (Node* start : ShallowestNamed(*top, first)) {
                Node* end = start->Find(path.substr(first.size()));
                // Two equally deep matches are an error, not a silent choice, but only if the rest
                // of the path exists under both.
                if (end && found) Fail(fmt::format("\"{}\" may be {} or {}", path, found->Path(), end->Path()));
                if (end) found = end;
            }
        }
    }
    if (!found) Fail(fmt::format("no node \"{}\"", path));
    return *found;
}

void DataReader::Attempt(const std::function<void()>& load) const {
    try {
        load();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void DataReader::Fail(std::string_view problem) const {
    // Parts that are empty are left out, so a reader without a node may report "menu.json:
    // buttons[2].size: expected a number".
    std::string text = *_data->File + ": ";
    if (_node) text += _node->Path() + ": ";
    if (!_place.empty()) text += _place + ": ";
    throw AssetError(text += problem);
}

}  // namespace Engine
