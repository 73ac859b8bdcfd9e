#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/signal.h"

namespace Platform {

enum class AdErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    NoActivity = -5601,
    DontKeepActivitiesEnabled = -5602,
};

/// The enumerator's name, or the number of a code that has none.
std::string AdErrorName(AdErrorCode code);

/// Whether the player must be asked for consent to personalised ads.
enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

struct AdKitConfiguration {
    ConsentDialogState ConsentDialog = ConsentDialogState::Unknown;
};

enum class BannerPosition { TopCenter, BottomCenter };

struct AdInfo {
    std::string Placement;
};

/// What becomes of the ads of one full-screen kind. The first argument is always the ad unit's id.
struct FullScreenAdEvents {
    using Notice = Base::Signal<const std::string&, const AdInfo&>;
    using Failure = Base::Signal<const std::string&, AdErrorCode>;

    Notice Loaded;
    Failure LoadFailed;
    Notice Displayed;
    Failure DisplayFailed;
    Notice Clicked;
    Notice RevenuePaid;
    Notice RewardReceived;  ///< Rewarded ads only; always before `Hidden`.
    Notice Hidden;
};

/// Rewarded or interstitial ads. A load ends in `Loaded` or `LoadFailed`, a show in `Hidden` or `DisplayFailed`.
class IFullScreenAds {
public:
    virtual ~IFullScreenAds() = default;

    virtual const FullScreenAdEvents& Events() const = 0;
    virtual void Load(const std::string& adUnitId) = 0;
    /// True from a load until the next show.
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(const std::string& adUnitId) = 0;
};

/// An ad network. Main thread only; every answer comes there too, and never inside the call that asked for it.
class IAdKit {
public:
    virtual ~IAdKit() = default;

    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;

    virtual void Initialize() = 0;
    virtual const Base::Signal<const AdKitConfiguration&>& OnInitialized() const = 0;
    /// None until the kit is initialised.
    virtual std::optional<AdKitConfiguration> Configuration() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual IFullScreenAds& Rewarded() = 0;
    virtual IFullScreenAds& Interstitial() = 0;

    /// The banner starts hidden.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
};

}  // namespace Platform
