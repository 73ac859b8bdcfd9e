#pragma once

#include "base/task.h"

namespace Code::Meta {

/// What happens between a start button and its battle.
class IStartBattleProcessor {
public:
    virtual ~IStartBattleProcessor() = default;

    virtual Base::Task<> OnBeforeBattleStart() = 0;
};

/// Nothing does: no ad is shown before a battle.
class StartBattleProcessor final : public IStartBattleProcessor {
public:
    static constexpr bool ShowAdOnGameStart = false;

    Base::Task<> OnBeforeBattleStart() override { return Base::Completed(); }
};

}  // namespace Code::Meta
