/*
 * Mirrors the state of the ad screen into scene nodes once a frame. The view keeps no ad state of
 * its own: a click on the close button goes to the screen, and the card disappears when a later
 * `LateUpdate` finds none showing.
 */
#include "client/services/ads/placeholder_ad_view.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "platform/kits/placeholder_ad_kit.h"

namespace Code::Services {

void PlaceholderAdView::Describe(Engine::Schema<PlaceholderAdView>& schema) {
    schema.Field("_card", &PlaceholderAdView::_card)
        .Field("_rewardHint", &PlaceholderAdView::_rewardHint)
        .Field("_progress", &PlaceholderAdView::_progress)
        .Field("_secondsLeft", &PlaceholderAdView::_secondsLeft)
        .Field("_closeButton", &PlaceholderAdView::_closeButton)
        .Field("_topBanner", &PlaceholderAdView::_topBanner)
        .Field("_bottomBanner", &PlaceholderAdView::_bottomBanner);
    schema.Inject(&PlaceholderAdView::_screen);
}

void PlaceholderAdView::OnCreate() {
    _closeClicked = _closeButton->OnClick().Connect([this] { _screen->CloseCard(); });
}

void PlaceholderAdView::LateUpdate() {
    const auto banner = _screen->ShowingBanner();
    _topBanner->SetActive(banner == Platform::BannerPosition::TopCenter);
    _bottomBanner->SetActive(banner == Platform::BannerPosition::BottomCenter);

    const auto card = _screen->ShowingCard();
    _card->SetActive(card.has_value());
    // The card is already hidden by now, and the lines below need its data.
    if (!card) return;
    _rewardHint->SetActive(card->IsRewarded);
    // The bar fills as time runs out: with 2 of 5 seconds left it stands at 1 - 0.4 = 0.6.
    _progress->SetFillAmount(1 - card->SecondsLeft / card->DurationSeconds);
    // Rounded up, so 1.2 seconds shows "2", and "0" appears only when no time is left.
    _secondsLeft->SetText(fmt::format("{:.0f}", std::ceil(card->SecondsLeft)));
}

}  // namespace Code::Services
