#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class AssetStore;
class Node;
struct Data;

/// How a field of type `T` is loaded: specialise it with `static void Read(const DataReader&, T&)`. Fields are copied
/// by assignment, unless there is also `static void Copy(const T& from, T& to, const Remapper&)`.
template <class T>
struct DataTraits;

/// One value of an asset file, and where it stands. Whatever doesn't fit raises an `AssetError` that says so.
class DataReader {
public:
    /// `node` is where references to other nodes start from; null in a configuration asset.
    DataReader(const Data& data, AssetStore& assets, Node* node = nullptr, std::string place = {});

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    bool Bool() const;
    double Number() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    const std::string& Text() const;
    /// A list of exactly as many numbers as `numbers` holds.
    void Numbers(std::span<float> numbers) const;
    std::vector<DataReader> Items() const;
    std::vector<std::pair<std::string_view, DataReader>> Entries() const;

    std::optional<DataReader> Find(std::string_view key) const;
    /// A member that must be there.
    DataReader operator[](std::string_view key) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    template <class T>
    T Read() const {
        T value{};
        DataTraits<T>::Read(*this, value);
        return value;
    }

    /// The node that this text names: the root of a template file ("templates/ram.json"), "." or a path from it
    /// ("../Label", "./Icon"), or a path that starts at the nearest node of that name ("Fill", "Timer/Text"), looking
    /// below this node first and then below each of its ancestors.
    Node& ResolveNode() const;

    AssetStore& Assets() const { return *_assets; }
    /// Runs `load`, and reports its error as this value's.
    void Attempt(const std::function<void()>& load) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    template <class T>
    const T& As(std::string_view expected) const;
    DataReader Member(std::string_view key, const Data& value) const;

    const Data* _data;
    AssetStore* _assets;
    Node* _node;
    std::string _place;
};

}  // namespace Engine
