#include "engine/data/data.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/json_depth.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

/// Builds `Data` straight from the parser's events.
class DataBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit DataBuilder(const std::string& file) : _file(std::make_shared<std::string>(file)) {}

    Data Take() { return std::move(_root); }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Put(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_object(std::size_t /*size*/) override { return Open(Data::Object()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*size*/) override { return Open(Data::List()); }
    bool end_array() override { return Close(); }

    bool key(string_t& key) override {
        Data::Object& members = std::get<Data::Object>(_open.back()->Value);
        members.push_back({std::move(key), {}});
        if (!_keys.back().insert(members.size() - 1).second) {
            throw AssetError(fmt::format("{}: the key \"{}\" is repeated", *_file, members.back().Key));
        }
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Json::exception& error) override {
        // Without the text that it quotes, which in a settings file could be a key.
        std::string_view text = error.what();
        text = text.substr(0, text.find("; last read"));
        throw AssetError(fmt::format("{}: {}", *_file, text.substr(text.find("] ") + 2)));
    }

private:
    /// Members of one object by their index, which stays valid as the object grows. A list has none.
    struct KeyOrder {
        const Data::Object* Members;

        bool operator()(std::size_t left, std::size_t right) const {
            return (*Members)[left].Key < (*Members)[right].Key;
        }
    };

    Data& Next() {
        if (_open.empty()) return _root;
        if (auto* list = std::get_if<Data::List>(&_open.back()->Value)) return list->emplace_back();
        return std::get<Data::Object>(_open.back()->Value).back().Value;
    }

    bool Put(decltype(Data::Value) value) {
        Next() = {std::move(value), _file};
        return true;
    }

    bool Open(decltype(Data::Value) value) {
        if (_open.size() == Base::kMaxJsonDepth) {
            throw AssetError(fmt::format("{}: {}", *_file, Base::JsonTooDeep().what()));
        }
        _open.push_back(&(Next() = {std::move(value), _file}));
        _keys.emplace_back(KeyOrder{std::get_if<Data::Object>(&_open.back()->Value)});
        return true;
    }

    bool Close() {
        _open.pop_back();
        _keys.pop_back();
        return true;
    }

    std::shared_ptr<const std::string> _file;
    Data _root;
    std::vector<Data*> _open;
    /// The members of each open object so far, by key, so that a repeated one is found in logarithmic time however
    /// many there are. A tree, not a hash, which a text chosen to collide would make linear.
    std::vector<std::set<std::size_t, KeyOrder>> _keys;
};

}  // namespace

Data Data::Parse(std::string_view text, const std::string& file) {
    DataBuilder builder(file);
    Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return builder.Take();
}

const Data* Data::Find(std::string_view key) const {
    const auto* members = std::get_if<Object>(&Value);
    if (!members) return nullptr;
    const auto found = std::ranges::find(*members, key, &Member::Key);
    return found == members->end() ? nullptr : &found->Value;
}

Data* Data::Find(std::string_view key) {
    return const_cast<Data*>(std::as_const(*this).Find(key));
}

}  // namespace Engine
