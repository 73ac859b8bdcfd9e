/*
 * Imitates an ad network with timed tasks. Initialisation sets the configuration that loads depend
 * on, a load marks its unit as ready, and a show uses that mark up and puts up a card. Both ad
 * kinds share the one card, which ends by its timer or by `CloseCard`; the task waiting in `Show`
 * then raises the closing notices.
 */
#include "platform/kits/placeholder_ad_kit.h"

#include <algorithm>

#include "base/log.h"
#include "platform/kits/later.h"

namespace Platform {

PlaceholderAdKit::PlaceholderAdKit(ConsentDialogState consentDialog) : _consentDialog(consentDialog) {}

void PlaceholderAdKit::Initialize() {
    FinishInitialization();
}

Base::Task<> PlaceholderAdKit::FinishInitialization() {
    co_await Later();
    _configuration = AdKitConfiguration{_consentDialog};
    _onInitialized.Raise(*_configuration);
}

void PlaceholderAdKit::ShowMediationDebugger() {
    Base::Log::Info("[PlaceholderAdKit] No ad network is attached: ads are placeholder cards");
}

Base::Task<> PlaceholderAdKit::Load(FullScreenAds& ads, std::string adUnitId) {
    co_await Base::Time::Delay(kLoadDuration);
    // Checked after the delay, so a load begun before initialisation succeeds if the configuration
    // has arrived by then.
    if (!_configuration || _loadFailure) {
        ads.Notices.LoadFailed.Raise(adUnitId, _loadFailure.value_or(AdErrorCode::AdLoadFailed));
        co_return;
    }
    ads.LoadedUnits.insert(adUnitId);
    ads.Notices.Loaded.Raise(adUnitId, {});
}

std::optional<AdErrorCode> PlaceholderAdKit::TakeLoadedAd(FullScreenAds& ads, const std::string& adUnitId) const {
    // The ad is used up before the other checks, so a show refused because of a card or a set
    // failure still needs a new load.
    if (ads.LoadedUnits.erase(adUnitId) == 0) return AdErrorCode::FullscreenAdNotReady;
    if (_card) return AdErrorCode::FullscreenAdAlreadyShowing;
    return _showFailure;
}

Base::Task<> PlaceholderAdKit::Show(FullScreenAds& ads, std::string adUnitId) {
    if (const std::optional<AdErrorCode> error = TakeLoadedAd(ads, adUnitId)) {
        co_await Later();
        ads.Notices.DisplayFailed.Raise(adUnitId, *error);
        co_return;
    }

    const Card card{.IsRewarded = &ads == &_rewarded};
    // Set before the first wait, so another show is refused even before `Displayed` is raised. The
    // copy must share its completion source with `card`, or `CloseCard` could not end the wait
    // below.
    _card = card;
    // The timer and `CloseCard` compete for one result, and the first to set it decides about the
    // reward.
    const Base::Timer end(kCardDuration, {}, [watched = card.WatchedToEnd] { watched.TrySetResult(true); });

    // A listener's error must not leave the card up for ever.
    const auto notify = [&adUnitId](FullScreenAdEvents::Notice& notice) {
        Base::Log::Guarded("[PlaceholderAdKit] Listener", [&] { notice.Raise(adUnitId, {}); });
    };
    co_await Later();
    notify(ads.Notices.Displayed);
    notify(ads.Notices.RevenuePaid);

    const bool isWatched = co_await card.WatchedToEnd.GetTask();
    // Cleared before the notices, so that a listener to `Hidden` can show the next ad without
    // being told that one is already showing.
    _card.reset();
    if (isWatched && card.IsRewarded) notify(ads.Notices.RewardReceived);
    notify(ads.Notices.Hidden);
}

std::optional<AdCard> PlaceholderAdKit::ShowingCard() const {
    if (!_card) return std::nullopt;
    // At an age of 1.2 seconds 1.8 are left; past 3 seconds the result stays at 0 until the card
    // is cleared.
    const double secondsLeft = std::max(0.0, Base::TotalSeconds(kCardDuration - _card->Age.Elapsed()));
    return AdCard{_card->IsRewarded, static_cast<float>(Base::TotalSeconds(kCardDuration)),
                  static_cast<float>(secondsLeft)};
}

void PlaceholderAdKit::CloseCard() {
    if (_card) _card->WatchedToEnd.TrySetResult(false);
}

void PlaceholderAdKit::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    // There is one banner at a time: a new one replaces the last and starts hidden.
    _banner = Banner{adUnitId, position};
}

void PlaceholderAdKit::SetBannerVisible(const std::string& adUnitId, bool isVisible) {
    if (_banner && _banner->AdUnitId == adUnitId) _banner->IsVisible = isVisible;
}

std::optional<BannerPosition> PlaceholderAdKit::ShowingBanner() const {
    if (!_banner || !_banner->IsVisible) return std::nullopt;
    return _banner->Position;
}

}  // namespace Platform
