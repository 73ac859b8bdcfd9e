#pragma once

#include <memory>
#include <vector>

#include "base/ordered_map.h"
#include "client/services/values/clamped.h"

namespace Code::Services {

enum class SettingName { Health, Damage, Healing, Range, Crit, CritChance, Rof, LifeTime, Ammo, MovingSpeed };

struct Setting {
    SettingName Name = SettingName::Health;
    std::shared_ptr<Clamped> Value = Clamped::Zero();

    bool IsPercents() const { return Name == SettingName::CritChance; }
    bool IsMultiplier() const { return Name == SettingName::Crit; }
    Setting Clone() const { return {Name, Value->Clone()}; }
};

/// A character's statistics: an authored list, and an index into it that `Init` builds.
class Settings {
public:
    Settings() = default;
    explicit Settings(std::vector<Setting> settings) : _settings(std::move(settings)) {}

    const std::vector<Setting>& Parameters() const { return _settings; }

    /// Indexes the list, once. Of a name listed twice the first value is kept.
    void Init();
    bool Contains(SettingName name) const { return _dict.Contains(name); }
    /// A name that is present takes the new numbers.
    void Add(const Setting& setting);
    void Remove(SettingName name);

    /// For an absent name, a zero value that is not stored.
    std::shared_ptr<Clamped> operator[](SettingName name);
    /// For a present name only the index changes: the list keeps the previous object.
    void Set(SettingName name, std::shared_ptr<Clamped> value);

    Settings Clone() const;
    void Sum(const Settings& other);

private:
    std::vector<Setting> _settings;
    Base::OrderedMap<SettingName, std::shared_ptr<Clamped>> _dict;
    bool _inited = false;
};

}  // namespace Code::Services
