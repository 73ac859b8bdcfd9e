#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace Code::Services {

namespace LocalizationLanguageCodes {
inline constexpr const char* ARABIC = "ar";
inline constexpr const char* ENGLISH = "en";
inline constexpr const char* RUSSIAN = "ru";
inline constexpr const char* SPANISH = "es";
inline constexpr const char* PORTUGUESE = "pt";
inline constexpr const char* FRENCH = "fr";
inline constexpr const char* GERMAN = "de";
inline constexpr const char* JAPANESE = "ja";
inline constexpr const char* KOREAN = "ko";
inline constexpr const char* CHINESE = "zh-CN";
inline constexpr const char* CHINESE_SIMPLIFIED = "zh-CN";
inline constexpr const char* CHINESE_TRADITIONAL = "zh-TW";
inline constexpr const char* THAI = "th";
inline constexpr const char* TURKISH = "tr";
inline constexpr const char* VIETNAMESE = "vi";
inline constexpr const char* ITALIAN = "it";
inline constexpr const char* INDONESIAN = "id";
inline constexpr const char* POLISH = "pl";
}  // namespace LocalizationLanguageCodes

/// The texts of one language, by key.
class LocalizationLanguage {
public:
    explicit LocalizationLanguage(std::string code) : _code(std::move(code)) {}

    /// A language without any text.
    static std::shared_ptr<LocalizationLanguage> PlaceHolder() {
        return std::make_shared<LocalizationLanguage>("NONE");
    }
    /// What is shown for a key that has no text.
    static std::string MarkMissing(const std::string& key) { return "???" + key + "???"; }

    const std::string& Code() const { return _code; }
    /// The empty key gives the empty text. An absent one is marked, with a warning.
    std::string Get(const std::string& key) const;
    void Set(const std::string& key, std::string text) { _values[key] = std::move(text); }

private:
    std::string _code;
    std::unordered_map<std::string, std::string> _values;
};

}  // namespace Code::Services
