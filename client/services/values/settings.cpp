/*
 * Keeps a list of statistics and an index that share the same `Clamped` objects until `Set`
 * replaces one in the index. `Add` and `Remove` look names up only in the index, so an object
 * built from a list needs `Init` before them.
 */
#include "client/services/values/settings.h"

#include <algorithm>

#include "base/log.h"

namespace Code::Services {

void Settings::Init() {
    if (_inited) return;
    for (const Setting& setting : _settings) _dict.TryAdd(setting.Name, setting.Value);
    // Fewer entries than the list holds means that a name is listed twice.
    if (_dict.size() < _settings.size()) Base::Log::Error("dict.count != list.Count");
    _inited = true;
}

void Settings::Add(const Setting& setting) {
    // Copies the numbers into the stored object, so whoever holds it or subscribes to it sees the
    // change.
    if (const auto* stored = _dict.Find(setting.Name)) {
        (*stored)->Set(*setting.Value);
        return;
    }
    _dict.Add(setting.Name, setting.Value);
    _settings.push_back(setting);
}

void Settings::Remove(SettingName name) {
    if (_dict.Remove(name)) _settings.erase(std::ranges::find(_settings, name, &Setting::Name));
}

std::shared_ptr<Clamped> Settings::operator[](SettingName name) {
    Init();
    const auto* stored = _dict.Find(name);
    return stored ? *stored : Clamped::Zero();
}

void Settings::Set(SettingName name, std::shared_ptr<Clamped> value) {
    Init();
    if (Contains(name)) {
        _dict.Set(name, std::move(value));
    } else {
        Add({name, std::move(value)});
    }
}

Settings Settings::Clone() const {
    Settings clone;
    for (const Setting& setting : _settings) clone.Add(setting.Clone());
    clone.Init();
    return clone;
}

void Settings::Sum(const Settings& other) {
    for (const Setting& setting : other._settings) {
        // An absent name yields a fresh zero, which takes on the other's numbers and is then
        // stored by `Set`. For a present one, (0, 50, 100) plus (0, 10, 10) gives (0, 60, 110).
        const auto value = (*this)[setting.Name];
        *value + *setting.Value;
        Set(setting.Name, value);
    }
}

}  // namespace Code::Services
