/*
 * Loads texts from a semicolon-separated table, with a row for each key and a column for each
 * language, and serves them in the current language. `Initialize` reads and parses the table, and
 * `RegisterLanguages` turns its columns into language objects. `OnLanguageChanged` then picks one
 * of these and raises the change event. The current language and the translator are shared by the
 * whole file through weak pointers, while the service's members own the objects.
 */
#include "client/services/localization/localization.h"

#include <fmt/args.h>

#include "base/text.h"
#include "engine/engine.h"
#include "platform/net/http_client.h"

namespace Code::Services {
namespace {

// Held weakly, so that neither outlives the service, and with it the world, that it came from.
std::weak_ptr<const LocalizationLanguage> currentLanguage;
std::weak_ptr<WebTranslation> sharedTranslator;

// The placeholder answers both before a language is chosen and after the chosen one is gone. The
// result is a strong pointer, so the language lives at least as long as the caller uses it.
ILocalization::Language CurrentLanguage() {
    const auto language = currentLanguage.lock();
    return language ? language : LocalizationLanguage::PlaceHolder();
}

}  // namespace

void Localization::Describe(Engine::Schema<Localization>& schema) {
    schema.Inject(&Localization::_world, &Localization::_http);
}

Localization::Rows Localization::ParseCsvText(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first column's name, and a key column there
    // would not be recognised.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> lines = Base::Split(text, "\r\n");
    // A blank line would otherwise become a row of empty fields.
    std::erase(lines, "");
    if (lines.empty()) {
        Base::Log::Error("CSV parsing failed or Loc.csv is empty!");
        return {};
    }

    const std::vector<std::string> header = Base::Split(lines.front(), ";");
    Rows rows;
    for (auto line = std::next(lines.begin()); line != lines.end(); ++line) {
        std::vector<std::string> fields = Base::Split(*line, ";");
        // Gives each row exactly the header's columns. Under the header `k;a;b`, the line `x;1`
        // gets an empty `b`, and the last field of `x;1;2;3` is dropped.
        fields.resize(header.size());
        auto& row = rows.emplace_back();
        for (std::size_t column = 0; column < header.size(); ++column)
            row.Add(header[column], std::move(fields[column]));
    }
    return rows;
}

Base::Task<Localization::Rows> Localization::ExtractFromCSVAsync(std::string path) {
    path += ".csv";
    co_return _world->Assets().Exists(path) ? ParseCsvText(_world->Assets().ReadFile(path)) : Rows();
}

Base::Task<Result> Localization::Initialize() {
    // Set before the table is read, so the translator exists even when loading fails.
    // `_webTranslator` is the owner.
    sharedTranslator = _webTranslator = std::make_shared<WebTranslation>(*this, *_http, *_world);
    const Rows rows = co_await ExtractFromCSVAsync(std::string(CSV_SOURCE_PATH));
    // A missing file, an empty one and one with only a header all end here. `RegisterLanguages`
    // relies on this, as it reads the first row.
    if (rows.empty()) {
        const std::string message = fmt::format("No localization! Check {}", CSV_SOURCE_PATH);
        Base::Log::Error("[Localization] {}", message);
        co_return Result::Fail(message);
    }
    RegisterLanguages(rows);
    _initialized = true;
    co_return Result::Success();
}

void Localization::RegisterLanguages(const Rows& rows) {
    // All rows have the same columns, so the first is enough to find the languages.
    for (const auto& [code, text] : rows.front()) {
        if (code != KEY_STRING) _languageByCode.Set(code, std::make_shared<LocalizationLanguage>(code));
    }
    for (const auto& row : rows) {
        std::string key;
        for (const auto& [column, text] : row) {
            // The key column must stand before the languages: fields come in header order, and a
            // text met earlier would be stored under an empty key.
            if (column == KEY_STRING) {
                key = text;
            } else if (const auto* language = _languageByCode.Find(column)) {
                (*language)->Set(key, text);
            } else {
                Base::Log::Error("[Localization] Language '{}' not found!", column);
            }
        }
    }
}

void Localization::OnLanguageChanged(const std::string& code) {
    const Language language = TryGetLanguageByCode(code);
    // An unknown code falls back to English. If the table lacks that too, the pointer is empty and
    // the placeholder answers. The language is set before the event, so that listeners read the
    // new one.
    currentLanguage = language ? language : TryGetLanguageByCode(LocalizationLanguageCodes::ENGLISH);
    _currentLanguageChangedEvent.Raise();
}

WebTranslation& Localization::Translator() const {
    // The strong pointer ends with this statement, so the reference does not keep the translator
    // alive and must not be stored beyond the service's life.
    return Base::Required(sharedTranslator.lock().get(), "The machine translator");
}

std::string Localization::CurrentLanguageCode() const {
    return CurrentLanguage()->Code();
}

std::vector<std::string> Localization::LanguageCodes() const {
    std::vector<std::string> codes;
    // Codes come in the order of the table's columns.
    for (const auto& [code, language] : _languageByCode) codes.push_back(code);
    return codes;
}

std::string Localization::Localize(const std::string& key) const {
    return CurrentLanguage()->Get(key);
}

std::string Localization::Localize(const std::string& key, const std::vector<std::string>& parameters) const {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& parameter : parameters) arguments.push_back(parameter);
    try {
        // With `3` and `5`, the text `{0} of {1}` gives `3 of 5`. Spare parameters are ignored,
        // but too few raise the error below. Each parameter is a string, so a number format such
        // as `{:d}` fails too.
        return fmt::vformat(Localize(key), arguments);
    } catch (const std::runtime_error& error) {
        throw Base::FormatError(fmt::format("The text of '{}': {}", key, error.what()));
    }
}

std::string Localization::Localize(const std::string& key, const std::string& languageCode) const {
    const Language language = TryGetLanguageByCode(languageCode);
    // An unknown language gives the marked key, not the text in the current language.
    return language ? language->Get(key) : LocalizationLanguage::MarkMissing(key);
}

void Localization::Translate(std::string value, WebTranslation::Callback callback) {
    Translator().Translate(std::move(value), std::move(callback));
}

// Maps the platform's language to a code without looking at the table, so the code may still have
// no registered language.
std::optional<std::string> Localization::TryGetLanguageCode(Platform::SystemLanguage language) const {
    using enum Platform::SystemLanguage;
    using namespace LocalizationLanguageCodes;
    switch (language) {
        case English:
            return ENGLISH;
        case Russian:
            return RUSSIAN;
        case Arabic:
            return ARABIC;
        case Spanish:
            return SPANISH;
        case Portuguese:
            return PORTUGUESE;
        case French:
            return FRENCH;
        case German:
            return GERMAN;
        case Japanese:
            return JAPANESE;
        case Korean:
            return KOREAN;
        case Chinese:
            return CHINESE;
        case ChineseSimplified:
            return CHINESE_SIMPLIFIED;
        case ChineseTraditional:
            return CHINESE_TRADITIONAL;
        case Thai:
            return THAI;
        case Turkish:
            return TURKISH;
        case Vietnamese:
            return VIETNAMESE;
        case Italian:
            return ITALIAN;
        case Indonesian:
            return INDONESIAN;
        case Polish:
            return POLISH;
        default:
            return std::nullopt;
    }
}

ILocalization::Language Localization::TryGetLanguageByCode(const std::string& code) const {
    const auto* language = _languageByCode.Find(code);
    return language ? *language : nullptr;
}

std::vector<ILocalization::Language> Localization::GetSupportedLanguages() const {
    std::vector<Language> languages;
    // The list shares ownership, so its languages stay valid even if the service goes first.
    for (const auto& [code, language] : _languageByCode) languages.push_back(language);
    return languages;
}

void UTUDLocalizationSettings::UTUDLocalization::Describe(Engine::Schema<UTUDLocalization>& schema) {
    schema.Field("Code", &UTUDLocalization::Code).Field("LocalizedText", &UTUDLocalization::LocalizedText);
}

void UTUDLocalizationSettings::Describe(Engine::Schema<UTUDLocalizationSettings>& schema) {
    schema.Field("_useCustomLocalization", &UTUDLocalizationSettings::_useCustomLocalization)
        .Field("_localizations", &UTUDLocalizationSettings::_localizations);
}

}  // namespace Code::Services
