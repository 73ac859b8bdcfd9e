#include "client/services/localization/localization_language.h"

#include "base/log.h"

namespace Code::Services {

std::string LocalizationLanguage::Get(const std::string& key) const {
    if (key.empty()) return {};
    if (const auto text = _values.find(key); text != _values.end()) return text->second;
    Base::Log::Warning("[Localization]<color=magenta> No localization for key '{}'!</color>", key);
    return MarkMissing(key);
}

}  // namespace Code::Services
