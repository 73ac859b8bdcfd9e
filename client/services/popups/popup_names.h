/*
 * Keeps the texts by which popups are looked up, in one table shared by the whole program. Code
 * asks `PopupNames::Current()` for a name and passes it to the popup service, which finds the
 * template in its config by that text. `SetNames` belongs before the first popup is asked for,
 * because popups already shown or queued keep the name they were given.
 */
#pragma once

#include <string>
#include <utility>

namespace Code::Services {

/// The names that popups are configured and asked for under. Dialogs can't show until theirs is given one.
struct PopupNamesData {
    // This and the next two have no default text and stay empty until an installed table fills
    // them.
    std::string DialogPopup;
    std::string BattlePassLevelUp;
    std::string BattlePassGetLevels;
    std::string CollectionCompleted = "CollectionComplete";
    std::string NeedUpdate = "NeedUpdate";
    std::string PolicyPrivacy = "PolicyAccepted";
    std::string PermissionWarning = "Permission";
    std::string PermissionDenied = "PermissionGoToOptions";
    std::string Authorization = "Authorization";
    std::string BattlePassSeasonStarted = "BattleNewSeason";
    std::string BattlePassSeasonFinished = "BattlePassEndSeason";
    std::string BattlePassSeasonLastDay = "BattlePassSeasonLastDay";
    std::string PlayerLevelUp = "PlayerLevelUp";
    std::string PlayerBattleRewards = "PlayerBattleRewards";
    std::string ItemReceived = "ItemReceived";
    std::string SellConfirmation = "SellConfirmation";
    std::string ItemInfo = "ItemInfo";
    std::string BuyBattlePass = "BuyBattlePass";
    std::string LeftMenu = "LeftMenu";
    std::string PostBattleWeaponsUpgradeProgress = "PostBattleWeaponsUpgradeProgress";
    std::string PlayerRankProgress = "PlayerRankProgress";
    std::string CouponActivated = "CouponActivated";
    std::string IsOnService = "IsOnService";
    std::string RateUs = "RateUs";
    // The text differs from the member's name here, as it does in `Hints`. The text is what the
    // config's entries have to match.
    std::string WeaponTokenExchange = "ExperienceExchange";
    std::string PackagePreview = "PackagePreview";
    std::string Hints = "ToolTips";
    std::string WhatIsNew = "WhatIsNew";
    std::string DailyRewardsLevelUp = "DailyRewardsLevelUp";
    std::string DailyReward = "DailyReward";
    // Showing a popup by this name or the next one closes an open dialog first.
    std::string NotEnoughCurrencyOffer = "NotEnoughCurrencyOffer";
    std::string AlternativeOffer = "AlternativeOffer";
    std::string DailyRewardLevels = "DailyRewardLevels";
    std::string Support = "Support";
    std::string ChooseDifficult = "ChooseDifficult";
    std::string Celebration = "Celebration";
    std::string WelcomeAds = "WelcomeAds";
    std::string ContentUnlock = "ContentUnlock";
    std::string GameTaskProgress = "GameTaskProgress";
    std::string CelebrationCalendar = "CelebrationCalendar";
    std::string FeatureLockDialog = "FeatureLockDialog";
    std::string PresetSelecting = "PresetSelecting";
    std::string LootBoxTimedRewards = "LootBoxTimedRewards";
    std::string CongratulationsOnAchievement = "CongratulationsOnAchievement";
    std::string ReadyToGatherSuppliesPopup = "ReadyToGatherSuppliesPopup";
    std::string BattlePassOfferPopup = "BattlePassOfferPopup";
    std::string LinkedProfileInfoPopup = "LinkedProfileInfoPopup";
};

/// The table in use, which is the default one until another is installed: `PopupNames::Current().RateUs`.
class PopupNames {
public:
    static const PopupNamesData& Current() { return Table(); }
    // Nothing is merged. A table that sets just `Support` puts `RateUs` back to "RateUs", whatever
    // the earlier table held.
    static void SetNames(PopupNamesData names) { Table() = std::move(names); }

private:
    static PopupNamesData& Table() {
        // Made on first use, so it is ready even for code that runs during static initialization.
        static PopupNamesData table;
        return table;
    }
};

}  // namespace Code::Services
