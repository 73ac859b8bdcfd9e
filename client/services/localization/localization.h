#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "base/signal.h"
#include "client/services/lifecycle/initializable.h"
#include "client/services/localization/localization_language.h"
#include "client/services/localization/web_translation.h"
#include "engine/container/injected.h"
#include "platform/application/system_language.h"

namespace Code::Services {

/// Texts by key. Until a language is chosen the current one is the placeholder, which has none.
class ILocalization : public Core::IInitializable {
public:
    using Language = std::shared_ptr<const LocalizationLanguage>;

    virtual const Base::Signal<>& CurrentLanguageChangedEvent() const = 0;
    virtual std::string CurrentLanguageCode() const = 0;
    /// In the order of the table's columns.
    virtual std::vector<std::string> LanguageCodes() const = 0;

    virtual std::string Localize(const std::string& key) const = 0;
    /// Puts the parameters in place of the text's {0}, {1}, ...
    virtual std::string Localize(const std::string& key, const std::vector<std::string>& parameters) const = 0;
    virtual std::string Localize(const std::string& key, const std::string& languageCode) const = 0;
    /// Queues a machine translation into the current language.
    virtual void Translate(std::string value, WebTranslation::Callback callback) = 0;

    virtual std::optional<std::string> TryGetLanguageCode(Platform::SystemLanguage language) const = 0;
    /// Null when the table has no such column.
    virtual Language TryGetLanguageByCode(const std::string& code) const = 0;
    virtual std::vector<Language> GetSupportedLanguages() const = 0;
};

/// Reads "Loc.csv": a header of "KEY" and the languages' codes, then a line for each text, with ";" between the fields
/// and no quoting. All instances share the current language, and the translator of the one initialised last.
class Localization final : public ILocalization, public Base::TaskScope {
public:
    /// Each line's fields by the header's names, in the header's order.
    using Rows = std::vector<Base::OrderedMap<std::string, std::string>>;

    static constexpr std::string_view CSV_SOURCE_PATH = "Loc";
    static constexpr std::string_view KEY_STRING = "KEY";

    static void Describe(Engine::Schema<Localization>& schema);

    /// A short line's missing fields are empty. Raises `DuplicateKeyError` for a repeated column.
    static Rows ParseCsvText(std::string_view text);
    /// Of an asset, named without its extension.
    Base::Task<Rows> ExtractFromCSVAsync(std::string path);

    bool Initialized() const override { return _initialized; }
    Base::Task<Result> Initialize() override;

    /// An unknown code selects English, or else the placeholder.
    void OnLanguageChanged(const std::string& code);
    /// Raises before `Initialize`.
    WebTranslation& Translator() const;

    const Base::Signal<>& CurrentLanguageChangedEvent() const override { return _currentLanguageChangedEvent; }
    std::string CurrentLanguageCode() const override;
    std::vector<std::string> LanguageCodes() const override;
    std::string Localize(const std::string& key) const override;
    std::string Localize(const std::string& key, const std::vector<std::string>& parameters) const override;
    std::string Localize(const std::string& key, const std::string& languageCode) const override;
    void Translate(std::string value, WebTranslation::Callback callback) override;
    std::optional<std::string> TryGetLanguageCode(Platform::SystemLanguage language) const override;
    Language TryGetLanguageByCode(const std::string& code) const override;
    std::vector<Language> GetSupportedLanguages() const override;

private:
    void RegisterLanguages(const Rows& rows);

    Engine::Injected<Engine::World> _world;
    Engine::Injected<Platform::IHttpClient> _http;
    Base::OrderedMap<std::string, std::shared_ptr<LocalizationLanguage>> _languageByCode;
    std::shared_ptr<WebTranslation> _webTranslator;
    Base::Signal<> _currentLanguageChangedEvent;
    bool _initialized = false;
};

/// Why the game asks for leave to track, in each language, for systems that put that question.
class UTUDLocalizationSettings {
public:
    struct UTUDLocalization {
        std::string Code;
        std::string LocalizedText;

        static void Describe(Engine::Schema<UTUDLocalization>& schema);
    };

    static void Describe(Engine::Schema<UTUDLocalizationSettings>& schema);

    bool UseCustomLocalization() const { return _useCustomLocalization; }
    const std::vector<UTUDLocalization>& Localization() const { return _localizations; }

private:
    bool _useCustomLocalization = false;
    std::vector<UTUDLocalization> _localizations;
};

}  // namespace Code::Services
