/*
 * Declares the receiver of loot box results and its one implementation, which needs just the panel
 * controller. Callers can hold the interface and stay independent of the panels.
 */
#pragma once

#include "engine/container/injected.h"

namespace Shared::Data {
// A declaration is enough here, because results are passed by reference only.
struct LootBoxOpenResult;
}

namespace Code::Services {
class IPanelController;
}

namespace Code::Meta {

/// Shows what an opening gave, and brings the open chest panels up to date.
class ILootboxProcessor {
public:
    virtual ~ILootboxProcessor() = default;

    virtual void OnLootBoxOpen(const Shared::Data::LootBoxOpenResult& openResult) = 0;
    // The implementation below opens no panel for this one.
    virtual void OnLootboxMultiply(const Shared::Data::LootBoxOpenResult& openResult) = 0;
    // The id is passed separately and reaches the result panel as its own parameter.
    virtual void OnMultiLootBoxOpen(int lootboxId, const Shared::Data::LootBoxOpenResult& openResult) = 0;
};

class LootboxProcessor final : public ILootboxProcessor {
public:
    static void Describe(Engine::Schema<LootboxProcessor>& schema);

    void OnLootBoxOpen(const Shared::Data::LootBoxOpenResult& openResult) override;
    void OnLootboxMultiply(const Shared::Data::LootBoxOpenResult& openResult) override;
    void OnMultiLootBoxOpen(int lootboxId, const Shared::Data::LootBoxOpenResult& openResult) override;

private:
    Engine::Injected<Services::IPanelController> _panelController;
};

}  // namespace Code::Meta
