/*
 * Maps a locale name to a language the game knows by scanning a small constant table.
 */
#include "platform/application/system_language.h"

#include <utility>

namespace Platform {

SystemLanguage LanguageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    // The first match wins, so territories come before their language.
    static constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {
        {"zh_CN", ChineseSimplified},
        {"zh_SG", ChineseSimplified},
        {"zh_TW", ChineseTraditional},
        {"zh_HK", ChineseTraditional},
        {"zh", Chinese},
        {"ar", Arabic},
        {"de", German},
        {"en", English},
        {"es", Spanish},
        {"fr", French},
        {"id", Indonesian},
        {"it", Italian},
        {"ja", Japanese},
        {"ko", Korean},
        {"pl", Polish},
        {"pt", Portuguese},
        {"ru", Russian},
        {"th", Thai},
        {"tr", Turkish},
        {"vi", Vietnamese},
    };

    // Both cuts rely on `substr` accepting `npos` as "to the end": "pt_BR.UTF-8" gives "pt_BR" and
    // "pt", while "de" gives "de" twice.
    const std::string_view withTerritory = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view alone = withTerritory.substr(0, withTerritory.find('_'));
    for (const auto& [name, language] : kLanguages) {
        // "zh_TW" meets its own row first; "zh_MO" has none and falls through to "zh". An empty
        // name matches no row and ends as `Unknown`.
        if (name == withTerritory || name == alone) return language;
    }
    return Unknown;
}

}  // namespace Platform
