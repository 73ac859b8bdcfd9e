#pragma once

#include <string_view>

namespace Platform {

/// The languages the game can tell apart; `Unknown` stands for every other.
enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Vietnamese,
};

/// The language of a locale name such as "pt_BR.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace Platform
