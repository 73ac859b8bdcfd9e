/*
 * Builds the map from quest type to icon out of the configured entries, and answers lookups from
 * it.
 */
#include "client/battle/quests/quest_icon_provider.h"

#include "engine/engine.h"

namespace Code::Battle {

void QuestIconsConfiguration::Entry::Describe(Engine::Schema<Entry>& schema) {
    schema.Field("type", &Entry::Type).Field("icon", &Entry::Icon);
}

void QuestIconsConfiguration::Describe(Engine::Schema<QuestIconsConfiguration>& schema) {
    schema.Field("_icons", &QuestIconsConfiguration::_icons);
}

QuestIcons QuestIconsConfiguration::Get() const {
    QuestIcons icons;
    for (const auto& [type, icon] : _icons) icons.Set(type, icon);
    return icons;
}

void QuestIconProvider::Describe(Engine::Schema<QuestIconProvider>& schema) {
    schema.Inject(&QuestIconProvider::_configuration);
}

Engine::Sprite QuestIconProvider::Get(Services::QuestType type) const {
    // Null stands for a type that has no entry. An entry whose sprite is empty is returned as it
    // is, without an error line.
    if (const Engine::Sprite* icon = _icons.Find(type)) return *icon;
    Base::Log::Error("[QuestIconProvider] No icon for quest type {}", Base::EnumName(type));
    return {};
}

}  // namespace Code::Battle
