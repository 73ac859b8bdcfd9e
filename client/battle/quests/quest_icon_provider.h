/*
 * Supplies the icon of a quest type. The configuration holds a plain list, which its Get() turns
 * into a map; the provider keeps that map and answers from it.
 */
#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "client/services/stages/quest.h"
#include "engine/container/injected.h"
#include "engine/graphics/sprite.h"

namespace Code::Battle {

using QuestIcons = Base::OrderedMap<Services::QuestType, Engine::Sprite>;

class IQuestIconsConfiguration {
public:
    virtual ~IQuestIconsConfiguration() = default;

    /// Of a repeated type, the last counts.
    virtual QuestIcons Get() const = 0;
};

class QuestIconsConfiguration final : public IQuestIconsConfiguration {
public:
    static void Describe(Engine::Schema<QuestIconsConfiguration>& schema);

    QuestIcons Get() const override;

private:
    struct Entry {
        // Holds the enum's zero value until the schema fills it.
        Services::QuestType Type{};
        Engine::Sprite Icon;

        static void Describe(Engine::Schema<Entry>& schema);
    };

    std::vector<Entry> _icons;
};

class IQuestIconProvider {
public:
    virtual ~IQuestIconProvider() = default;

    /// Empty, with an error line, for a type without an icon.
    virtual Engine::Sprite Get(Services::QuestType type) const = 0;
};

class QuestIconProvider final : public IQuestIconProvider {
public:
    static void Describe(Engine::Schema<QuestIconProvider>& schema);
    // Needs _configuration to be injected already. Before this runs, _icons is empty and a lookup
    // logs an error; after it, a change to the configuration goes unnoticed until it runs again.
    void OnInjected() { _icons = _configuration->Get(); }

    Engine::Sprite Get(Services::QuestType type) const override;

private:
    Engine::Injected<IQuestIconsConfiguration> _configuration;
    QuestIcons _icons;
};

}  // namespace Code::Battle
