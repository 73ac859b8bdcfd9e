#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string>

#include "base/task.h"
#include "base/time_source.h"
#include "platform/kits/ad_kit.h"

namespace Platform {

/// The card that takes the place of a full-screen ad.
struct AdCard {
    bool IsRewarded = false;
    float DurationSeconds = 0;
    float SecondsLeft = 0;
};

/// What the placeholder ads put on the screen, for whoever can draw it. Ask every frame.
class IAdScreen {
public:
    virtual ~IAdScreen() = default;

    virtual std::optional<AdCard> ShowingCard() const = 0;
    /// The player closes the card early, and so forgoes its reward.
    virtual void CloseCard() = 0;
    virtual std::optional<BannerPosition> ShowingBanner() const = 0;
};

/// An ad kit with no network behind it: every ad loads, and shows as a card that hides itself after three seconds.
class PlaceholderAdKit final : public IAdKit, public IAdScreen, public Base::TaskScope {
public:
    static constexpr std::chrono::milliseconds kCardDuration{3000};
    static constexpr std::chrono::milliseconds kLoadDuration{200};

    explicit PlaceholderAdKit(ConsentDialogState consentDialog = ConsentDialogState::Applies);

    // Nobody is served real ads, so there is nobody to tell.
    void SetSdkKey(std::string_view) override {}
    void SetUserId(std::string_view) override {}
    void SetHasUserConsent(bool hasConsent) override { _hasUserConsent = hasConsent; }
    std::optional<bool> HasUserConsent() const { return _hasUserConsent; }

    void Initialize() override;
    const Base::Signal<const AdKitConfiguration&>& OnInitialized() const override { return _onInitialized; }
    std::optional<AdKitConfiguration> Configuration() const override { return _configuration; }
    void ShowMediationDebugger() override;

    IFullScreenAds& Rewarded() override { return _rewarded; }
    IFullScreenAds& Interstitial() override { return _interstitial; }

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void ShowBanner(const std::string& adUnitId) override { SetBannerVisible(adUnitId, true); }
    void HideBanner(const std::string& adUnitId) override { SetBannerVisible(adUnitId, false); }

    std::optional<AdCard> ShowingCard() const override;
    void CloseCard() override;
    std::optional<BannerPosition> ShowingBanner() const override;

    /// Makes later loads, or later shows, fail with this code; none ends that.
    void FailLoads(std::optional<AdErrorCode> code) { _loadFailure = code; }
    void FailShows(std::optional<AdErrorCode> code) { _showFailure = code; }

private:
    class FullScreenAds final : public IFullScreenAds {
    public:
        explicit FullScreenAds(PlaceholderAdKit& kit) : _kit(kit) {}

        const FullScreenAdEvents& Events() const override { return Notices; }
        void Load(const std::string& adUnitId) override { _kit.Load(*this, adUnitId); }
        bool IsReady(const std::string& adUnitId) const override { return LoadedUnits.contains(adUnitId); }
        void Show(const std::string& adUnitId) override { _kit.Show(*this, adUnitId); }

        FullScreenAdEvents Notices;
        std::set<std::string> LoadedUnits;

    private:
        PlaceholderAdKit& _kit;
    };

    struct Card {
        bool IsRewarded = false;
        Base::Stopwatch Age;
        Base::CompletionSource<bool> WatchedToEnd;
    };

    struct Banner {
        std::string AdUnitId;
        BannerPosition Position = BannerPosition::TopCenter;
        bool IsVisible = false;
    };

    Base::Task<> FinishInitialization();
    Base::Task<> Load(FullScreenAds& ads, std::string adUnitId);
    Base::Task<> Show(FullScreenAds& ads, std::string adUnitId);
    std::optional<AdErrorCode> TakeLoadedAd(FullScreenAds& ads, const std::string& adUnitId) const;
    void SetBannerVisible(const std::string& adUnitId, bool isVisible);

    const ConsentDialogState _consentDialog;
    std::optional<AdKitConfiguration> _configuration;
    std::optional<bool> _hasUserConsent;
    Base::Signal<const AdKitConfiguration&> _onInitialized;
    FullScreenAds _rewarded{*this};
    FullScreenAds _interstitial{*this};
    std::optional<Card> _card;
    std::optional<Banner> _banner;
    std::optional<AdErrorCode> _loadFailure;
    std::optional<AdErrorCode> _showFailure;
};

}  // namespace Platform
