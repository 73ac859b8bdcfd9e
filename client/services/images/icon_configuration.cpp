/*
 * Builds a map of icons by id from the described list and answers lookups from it, with errors
 * logged under the concrete class's name.
 */
#include "client/services/images/icon_configuration.h"

#include "engine/engine.h"

namespace Code::Services {

void IconConfigurationBase::IconInfo::Describe(Engine::Schema<IconInfo>& schema) {
    schema.Field("id", &IconInfo::Id).Field("sprite", &IconInfo::Sprite);
}

void IconConfigurationBase::Describe(Engine::Schema<IconConfigurationBase>& schema) {
    schema.Field("_icons", &IconConfigurationBase::_icons);
}

void IconConfigurationBase::Initialize() {
    for (const IconInfo& icon : _icons) {
        // `TryAdd` leaves an existing entry alone. The map is not cleared first, so a second
        // `Initialize` would log each icon as a repeat.
        if (!_spriteById.TryAdd(icon.Id, icon.Sprite)) {
            Base::Log::Error("[{}] Already has icon with id '{}'!", _className, icon.Id);
        }
    }
}

Engine::Sprite IconConfigurationBase::Get(int id) const {
    if (const auto icon = TryGet(id)) return *icon;
    Base::Log::Error("[{}] Not found icon with id '{}'!", _className, id);
    return {};
}

std::optional<Engine::Sprite> IconConfigurationBase::TryGet(int id) const {
    const Engine::Sprite* icon = _spriteById.Find(id);
    return icon ? std::optional(*icon) : std::nullopt;
}

}  // namespace Code::Services
