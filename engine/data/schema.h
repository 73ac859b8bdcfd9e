#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/ordered_map.h"
#include "base/type_name.h"
#include "engine/data/asset_store.h"
#include "engine/data/data_reader.h"
#include "engine/scene/component.h"

namespace Engine {

class Container;

/// Leads from the objects of a copied tree to their copies.
class Remapper {
public:
    void Add(const Object& original, Object& copy) { _copies.emplace(&original, &copy); }

    /// What lies outside the tree stays as it is.
    template <class T>
    Ref<T> operator()(const Ref<T>& original) const {
        const auto copy = _copies.find(dynamic_cast<const Object*>(original.Get()));
        return copy == _copies.end() ? original : Ref<T>(dynamic_cast<T*>(copy->second));
    }

private:
    std::unordered_map<const Object*, Object*> _copies;
};

/// What a data-wired event hands to a method; each parameter takes the member of its own type.
struct EventArguments {
    Vector2 Vector{0};
    std::string Text;
    float Number = 0;

    template <class T>
    T As() const {
        if constexpr (std::same_as<T, Vector2>) {
            return Vector;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(Number);
        } else {
            return Text;
        }
    }
};

template <class T>
concept Described = requires { &T::Describe; };

/// The members that `Describe` has listed for one object, with their types erased.
class Members {
public:
    struct Field {
        std::string_view Name;
        void* Address;
        void (*Read)(const DataReader&, void*);
        void (*Copy)(const void*, void*, const Remapper&);
    };
    struct Service {
        void* Address;
        void (*Inject)(void*, Container&, std::string_view asker);
    };
    struct Method {
        std::string_view Name;
        std::function<void(const EventArguments&)> Call;
    };

    static Members Of(Component& component);
    template <class T>
    static Members Of(T& object) {
        Members members;
        members.Add(object);
        return members;
    }

    /// A class without a `Describe` of its own is described by the one it inherits, if any.
    template <class T>
    void Add([[maybe_unused]] T& object) {
        if constexpr (Described<T>) Run(object, &T::Describe);
    }

    /// Refuses an unknown member of `reader`, except `ignored`. Fields that it doesn't mention keep their values.
    void Read(const DataReader& reader, std::string_view ignored = {}) const;
    void CopyTo(const Members& copy, const Remapper& remap) const;
    const Method* FindMethod(std::string_view name) const;

    std::vector<Field> Fields;
    std::vector<Service> Services;
    std::vector<Method> Methods;

private:
    template <class Owner>
    void Run(std::type_identity_t<Owner>& object, void (*describe)(Schema<Owner>&)) {
        Schema<Owner> schema(object, *this);
        describe(schema);
    }
};

template <class T>
void CopyField(const T& from, T& to, [[maybe_unused]] const Remapper& remap) {
    if constexpr (requires { DataTraits<T>::Copy(from, to, remap); }) {
        DataTraits<T>::Copy(from, to, remap);
    } else {
        to = from;
    }
}

/// The one declaration of a class's data fields, services and wirable methods, which drives loading, copying, checking
/// and injection. It serves components, services, configuration assets and plain records alike:
///
///     void BattlePortal::Describe(Schema<BattlePortal>& schema) {
///         schema.Field("_fill", &BattlePortal::_fill).Field("_gameType", &BattlePortal::_gameType);
///         schema.Inject(&BattlePortal::_panelController, &BattlePortal::_stats);
///     }
///
/// `Inject` also needs engine/container/container.h; engine/engine.h brings in both.
template <class T>
class Schema {
public:
    Schema(T& object, Members& members) : _object(object), _members(members) {}

    /// Takes over what a base class declares.
    template <class Parent>
    Schema& Inherit() {
        _members.Add<Parent>(_object);
        return *this;
    }

    template <class Value, class Owner>
    Schema& Field(std::string_view name, Value Owner::* member) {
        _members.Fields.push_back({name, &(_object.*member), ReadErased<Value>, CopyErased<Value>});
        return *this;
    }

    template <class... Services, class... Owners>
    Schema& Inject(Injected<Services> Owners::*... members) {
        (_members.Services.push_back({&(_object.*members), InjectErased<Services, Container>}), ...);
        return *this;
    }

    /// Lets a `DataEvent` call a method by name. Its parameters may be a `Vector2`, a text, and a number or flag.
    template <class Result, class Owner, class... Parameters>
    Schema& Method(std::string_view name, Result (Owner::*method)(Parameters...)) {
        _members.Methods.push_back(
            {name, [&object = _object, method]([[maybe_unused]] const EventArguments& arguments) {
                 (object.*method)(arguments.As<std::decay_t<Parameters>>()...);
             }});
        return *this;
    }

private:
    template <class Value>
    static void ReadErased(const DataReader& reader, void* value) {
        DataTraits<Value>::Read(reader, *static_cast<Value*>(value));
    }

    template <class Value>
    static void CopyErased(const void* from, void* to, const Remapper& remap) {
        CopyField(*static_cast<const Value*>(from), *static_cast<Value*>(to), remap);
    }

    // The container's type is a parameter only because it is incomplete here.
    template <class Service, class Resolver>
    static void InjectErased(void* member, Resolver& container, std::string_view asker) {
        *static_cast<Injected<Service>*>(member) = container.template Resolve<Service>(asker);
    }

    T& _object;
    Members& _members;
};

template <class T>
const ComponentType& TypeOf() {
    static constexpr ComponentType kType{
        Base::TypeName<T>(), [] { return std::unique_ptr<Component>(new T); },
        [](Component& component, Members& members) { members.Add(static_cast<T&>(component)); }};
    return kType;
}

/// A record with a `Describe`, written as an object.
template <class T>
struct DataTraits {
    static_assert(Described<T>, "A data field needs a static Describe or a DataTraits specialisation");

    static void Read(const DataReader& reader, T& value) { Members::Of(value).Read(reader); }
    static void Copy(const T& from, T& to, const Remapper& remap) {
        // Listing members changes nothing.
        Members::Of(const_cast<T&>(from)).CopyTo(Members::Of(to), remap);
    }
};

template <class T>
    requires std::is_arithmetic_v<T>
struct DataTraits<T> {
    static void Read(const DataReader& reader, T& value) {
        if constexpr (std::same_as<T, bool>) {
            value = reader.Bool();
        } else if constexpr (std::floating_point<T>) {
            value = static_cast<T>(reader.Number());
        } else {
            constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
            value = static_cast<T>(reader.Integer(std::numeric_limits<T>::min(), kMax));
        }
    }
};

/// An enumerator's name, or its number. Only declared enumerators are taken, which `Base::EnumName` knows.
template <class T>
    requires std::is_enum_v<T>
struct DataTraits<T> {
    static void Read(const DataReader& reader, T& value) {
        if (reader.IsNumber()) {
            const auto number = reader.Read<std::underlying_type_t<T>>();
            if (Base::EnumName(static_cast<T>(number)).empty()) {
                reader.Fail(std::string(Base::TypeName<T>()) + " has no value " + std::to_string(number));
            }
            value = static_cast<T>(number);
        } else if (const auto named = Base::ParseEnum<T>(reader.Text())) {
            value = *named;
        } else {
            reader.Fail(std::string(Base::TypeName<T>()) + " has no \"" + reader.Text() + '"');
        }
    }
};

template <>
struct DataTraits<std::string> {
    static void Read(const DataReader& reader, std::string& value) { value = reader.Text(); }
};

/// A list of numbers, or one number for all of them.
template <glm::length_t Size>
struct DataTraits<glm::vec<Size, float>> {
    static void Read(const DataReader& reader, glm::vec<Size, float>& value) {
        std::array<float, Size> numbers{};
        if (reader.IsNumber()) {
            numbers.fill(reader.Read<float>());
        } else {
            reader.Numbers(numbers);
        }
        for (glm::length_t i = 0; i < Size; ++i) value[i] = numbers[static_cast<std::size_t>(i)];
    }
};

template <class T>
struct DataTraits<std::vector<T>> {
    static void Read(const DataReader& reader, std::vector<T>& values) {
        const std::vector<DataReader> items = reader.Items();
        values = std::vector<T>(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) DataTraits<T>::Read(items[i], values[i]);
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const Remapper& remap) {
        to = std::vector<T>(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i], remap);
    }
};

template <class T>
struct DataTraits<std::optional<T>> {
    static void Read(const DataReader& reader, std::optional<T>& value) {
        value.reset();
        if (!reader.IsNull()) DataTraits<T>::Read(reader, value.emplace());
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const Remapper& remap) {
        to.reset();
        if (from) CopyField(*from, to.emplace(), remap);
    }
};

template <class T>
struct DataTraits<Base::OrderedMap<std::string, T>> {
    using Map = Base::OrderedMap<std::string, T>;

    static void Read(const DataReader& reader, Map& values) {
        values.Clear();
        for (const auto& [key, value] : reader.Entries()) DataTraits<T>::Read(value, values[std::string(key)]);
    }
    static void Copy(const Map& from, Map& to, const Remapper& remap) {
        to.Clear();
        for (const auto& [key, value] : from) CopyField(value, to[key], remap);
    }
};

/// An asset shared by all who name its JSON file, or written in place.
template <class T>
struct DataTraits<std::shared_ptr<T>> {
    using Asset = std::remove_const_t<T>;

    static void Read(const DataReader& reader, std::shared_ptr<T>& value) {
        if (reader.IsNull()) {
            value = nullptr;
        } else if (reader.IsText()) {
            reader.Attempt([&] { value = reader.Assets().Load<Asset>(reader.Text()); });
        } else {
            const auto asset = std::make_shared<Asset>();
            DataTraits<Asset>::Read(reader, *asset);
            value = asset;
        }
    }
};

/// The node that `DataReader::ResolveNode` finds, or its first component of type `T`.
template <class T>
struct DataTraits<Ref<T>> {
    static void Read(const DataReader& reader, Ref<T>& value) {
        if (reader.IsNull()) {
            value = nullptr;
        } else if constexpr (std::same_as<T, Node>) {
            value = reader.ResolveNode();
        } else {
            const Node& node = reader.ResolveNode();
            value = node.GetComponent<T>();
            if (!value) reader.Fail(node.Path() + " has no " + std::string(Base::TypeName<T>()));
        }
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const Remapper& remap) { to = remap(from); }
};

}  // namespace Engine
