#pragma once

#include "tools/tour/battle_driver.h"

namespace Tour {

/// Watches a battle, and keeps a picture of the own ram's best-composed tussle: out in the open, with nobody in the way
/// and plenty going on around it.
class Photographer {
public:
    /// Whether a tussle with this opponent, right now, is what the picture should show. Any other is a last resort.
    using Subject = std::function<bool(const Code::Battle::Character& opponent)>;

    Photographer(Driver& driver, Subject subject) : _driver(driver), _battle(driver), _subject(std::move(subject)) {}

    /// Once a frame.
    void Watch();
    /// Raises when there has been no tussle.
    const Engine::Bitmap& Best() const { return Base::Required(_best, "A picture of a tussle"); }
    bool HasSubject() const;

private:
    const Code::Battle::Character* Opponent() const;
    int Merit(const Code::Battle::Character& opponent) const;

    Driver& _driver;
    BattleDriver _battle;
    Subject _subject;
    Base::TimeSpan _tussleTime{};
    std::optional<Engine::Bitmap> _best;
    int _bestMerit = 0;
};

}  // namespace Tour
