/*
 * Saves a game's pictures under running numbers, and after each one raises the unexpected errors
 * logged since the one before. `Take` grabs the current screen and leaves the rest to `Add`.
 */
#include "tools/tour/album.h"

#include <cstdio>

#include "tools/tour/battle_player.h"

namespace Tour {

Album::Album(Driver& driver, std::filesystem::path folder) : _driver(driver), _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
}

void Album::Take(std::string_view name, std::string_view caption, Driver::Texts expectedErrors) {
    Add(_driver.Game().Screenshot(), name, caption, std::move(expectedErrors));
}

void Album::Add(const Engine::Bitmap& picture, std::string_view name, std::string_view caption,
                Driver::Texts expectedErrors) {
    // The count rises first, so the first picture is "01-".
    const std::string file = fmt::format("{:02}-{}.png", ++_count, name);
    picture.SavePng(_folder / file);
    fmt::print("{:<28}{}\n", file, caption);
    std::fflush(stdout);

    expectedErrors.insert(expectedErrors.end(), BattlePlayer::kLostRaces.begin(), BattlePlayer::kLostRaces.end());
    const Driver::Texts errors = _driver.Errors(std::move(expectedErrors));
    // Cleared before the raise, so that an error counts against one picture only.
    _driver.Log().Clear();
    if (!errors.empty()) throw Base::Error(fmt::format("The game logged:\n{}", fmt::join(errors, "\n")));
}

}  // namespace Tour
