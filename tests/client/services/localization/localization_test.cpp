/*
 * Checks that texts are loaded from a table by key and language, and that missing ones are
 * translated over the web. `Load` puts a table among the assets and starts the service, after
 * which a test picks a language and asks for texts. Translation requests end up in `Web`, which
 * holds each one open until the test answers or time runs out.
 */
#include "client/services/localization/localization.h"

#include <gtest/gtest.h>

#include "platform/net/http_client.h"
#include "tests/client/services/services_world.h"

namespace Code::Services {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

/// Keeps the addresses that were asked for; the test answers the last.
struct Web final : Platform::IHttpClient {
    void Configure(const Platform::HttpOptions&) override {}
    Base::Task<Bytes> Send(Platform::HttpRequest request) override {
        Urls.push_back(request.Url);
        // Each request gets a fresh source, so `Answer` completes the latest one and an earlier
        // request stays unanswered.
        Reply = {};
        return Reply.GetTask();
    }
    Bytes SendBlocking(Platform::HttpRequest) override { throw Base::NotImplementedError(); }
    void Answer(std::string_view body) const { Reply.TrySetResult(Bytes(body.begin(), body.end())); }

    std::vector<std::string> Urls;
    Base::CompletionSource<Bytes> Reply;
};

class LocalizationTest : public testing::Test, public Testing::ServicesWorld {
protected:
    LocalizationTest() {
        Services().Bind<Platform::IHttpClient, Web>().To<Web>();
        Services().Bind<Localization>().To<Localization>();
    }

    Localization& Load(std::string table) {
        // The table has to be among the assets before `Initialize` reads it.
        World.Assets().AddFile("Loc.csv", std::move(table));
        EXPECT_TRUE(Get<Localization>().Initialize().Result().success);
        return Get<Localization>();
    }
};

TEST_F(LocalizationTest, TextsComeByKeyAndLanguageAndMissingOnesAreMarked) {
    // The table mixes three kinds of line ending and has a blank line, a row that's too short and
    // one that's too long. None of these may stop the load or log anything.
    Localization& texts = Load("KEY;en;ru\r\nsheep;Sheep;Овца\r\n\r\nscore;{1} has {0}\rlast;Last;;extra\n");
    EXPECT_EQ(texts.LanguageCodes(), (Lines{"en", "ru"}));
    EXPECT_EQ(texts.Localize("sheep", "ru"), "Овца");
    // A known language without a cell gives an empty text, whereas an unknown language gives the
    // marked key.
    EXPECT_EQ(texts.Localize("score", "ru"), "") << "a short line";
    EXPECT_EQ(texts.Localize("sheep", "de"), "???sheep???");
    EXPECT_EQ(texts.Localize(""), "");
    EXPECT_EQ(Log.Lines(), Lines{});

    EXPECT_EQ(texts.CurrentLanguageCode(), "NONE");
    EXPECT_EQ(texts.Localize("sheep"), "???sheep???");
    EXPECT_TRUE(Log.Contains("No localization for key 'sheep'"));

    // A language that the table lacks falls back to English here: `{1} has {0}` with "5" and
    // "Dolly" becomes "Dolly has 5". One argument is too few for that pattern and throws.
    texts.OnLanguageChanged("xx");
    EXPECT_EQ(texts.Localize("score", Lines{"5", "Dolly"}), "Dolly has 5");
    EXPECT_THROW(texts.Localize("score", Lines{"5"}), Base::FormatError);
    texts.OnLanguageChanged(texts.TryGetLanguageCode(Platform::SystemLanguage::Russian).value());
    EXPECT_EQ(texts.Localize("sheep"), "Овца");
}

TEST_F(LocalizationTest, WithoutATableTheStartFails) {
    EXPECT_EQ(Get<Localization>().Initialize().Result().message, "No localization! Check Loc");
    EXPECT_FALSE(Get<Localization>().Initialized());
    // The same language twice in the header is refused, as its column would be ambiguous.
    EXPECT_THROW(Localization::ParseCsvText("KEY;en;en\na;b;c"), Base::DuplicateKeyError);
}

TEST_F(LocalizationTest, TranslationsGoOneAtATimeAndASilentServiceIsAskedAgain) {
    Localization& texts = Load("KEY;de\nsheep;Schaf");
    texts.OnLanguageChanged("de");
    Lines results;
    // The empty text causes neither a request nor a callback, so three calls end in two results.
    for (const char* text : {"", "a ram", "hay"})
        texts.Translate(text, [&](std::string result) { results.push_back(result); });
    Advance(1s);
    EXPECT_EQ(Get<Web>().Urls, Lines{}) << "not started";

    texts.Translator().Start("http://127.0.0.1/");
    // Nobody answers, so within 3.1 s the same text is asked for twice, and "hay" has to wait its
    // turn.
    Advance(3100ms);
    EXPECT_EQ(Get<Web>().Urls, Lines(2, "http://127.0.0.1/translate_a/single?client=gtx&sl=auto&tl=de&dt=t&q=a%20ram"));

    Get<Web>().Answer(R"([[["ein Widder", "a ram"]]])");
    Step(2);
    // A reply with no translation in it logs an error and hands back the original text, so the
    // caller still gets its callback.
    Get<Web>().Answer("[[]]");
    Step(2);
    EXPECT_EQ(results, (Lines{"ein Widder", "hay"}));
    EXPECT_EQ(Log.Errors(), Lines{"[WebTranslation] Web translating json parsing failed!"});
}

}  // namespace
}  // namespace Code::Services
