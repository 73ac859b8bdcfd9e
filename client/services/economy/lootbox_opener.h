/*
 * Declares the ways to open a loot box, each returning a task, along with a plain count of the
 * boxes available. The implementation below satisfies the interface, but no call on it returns.
 */
#pragma once

#include <optional>

#include "base/task.h"
#include "shared/model/catalogue/loot_boxes.h"

namespace Code::Services {

class ILootboxOpener {
public:
    /// Empty when nothing was opened.
    using Opening = Base::Task<std::optional<Shared::Data::LootBoxOpenResult>>;

    virtual ~ILootboxOpener() = default;

    virtual Opening OpenLootBox(int lootBoxId) = 0;
    virtual Opening OpenAdsLootBox() = 0;
    virtual Opening OpenEverydayLootbox() = 0;
    virtual Opening OpenTimeAdsLootbox() = 0;
    virtual Opening MultiplyLootbox(Base::Guid multiplyToken) = 0;
    virtual Opening OpenWinStreakLootBox() = 0;
    virtual int GetAvailableLootboxCount() const = 0;
};

/// A placeholder: the client cannot open loot boxes yet, and every call raises `NotImplementedError` at once.
class LootboxOpener final : public ILootboxOpener {
public:
    // None of these is a coroutine, so the exception leaves the call itself and is not kept in the
    // task. A caller that wants to catch it must have the call inside its `try`, not just the
    // `co_await`.
    Opening OpenLootBox(int /*lootBoxId*/) override { throw Base::NotImplementedError(); }
    Opening OpenAdsLootBox() override { throw Base::NotImplementedError(); }
    Opening OpenEverydayLootbox() override { throw Base::NotImplementedError(); }
    Opening OpenTimeAdsLootbox() override { throw Base::NotImplementedError(); }
    Opening MultiplyLootbox(Base::Guid /*multiplyToken*/) override { throw Base::NotImplementedError(); }
    Opening OpenWinStreakLootBox() override { throw Base::NotImplementedError(); }
    int GetAvailableLootboxCount() const override { throw Base::NotImplementedError(); }
};

}  // namespace Code::Services
