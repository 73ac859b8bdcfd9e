/*
 * Gives currencies and lootboxes separate icon lookups that share one implementation. Each kind
 * has an empty interface to be asked for by type, and a final class that joins this interface to
 * `IconConfigurationBase`. The final classes add only the name used in error lines.
 */
#pragma once

#include <optional>
#include <vector>

#include "base/ordered_map.h"
#include "engine/container/injected.h"
#include "engine/graphics/sprite.h"

namespace Code::Services {

/// Icons by catalogue id, from `Initialize` on.
class IIconConfigurationBase {
public:
    virtual ~IIconConfigurationBase() = default;

    virtual void Initialize() = 0;
    /// Empty, with an error line, for an unknown id.
    virtual Engine::Sprite Get(int id) const = 0;
    virtual std::optional<Engine::Sprite> TryGet(int id) const = 0;
};

class ICurrencyIconConfiguration : public virtual IIconConfigurationBase {};
class ILootboxIconConfiguration : public virtual IIconConfigurationBase {};

// The inheritance is virtual here and in the two interfaces, so that a final class has a single
// `IIconConfigurationBase`. Without that, the methods implemented here would not fill in those of
// its other interface, and the class would stay abstract.
class IconConfigurationBase : public virtual IIconConfigurationBase {
public:
    struct IconInfo {
        int Id = 0;
        Engine::Sprite Sprite;

        static void Describe(Engine::Schema<IconInfo>& schema);
    };

    static void Describe(Engine::Schema<IconConfigurationBase>& schema);

    /// A repeated id is logged, and keeps its first icon.
    void Initialize() final;
    Engine::Sprite Get(int id) const final;
    std::optional<Engine::Sprite> TryGet(int id) const final;

protected:
    explicit IconConfigurationBase(std::string_view className) : _className(className) {}

private:
    // A view, not a copy: the text must outlive the object, as a string literal does.
    std::string_view _className;
    std::vector<IconInfo> _icons;
    Base::OrderedMap<int, Engine::Sprite> _spriteById;
};

class CurrencyIconConfiguration final : public IconConfigurationBase, public ICurrencyIconConfiguration {
public:
    CurrencyIconConfiguration() : IconConfigurationBase("CurrencyIconConfiguration") {}
};

class LootboxIconConfiguration final : public IconConfigurationBase, public ILootboxIconConfiguration {
public:
    LootboxIconConfiguration() : IconConfigurationBase("LootboxIconConfiguration") {}
};

}  // namespace Code::Services
