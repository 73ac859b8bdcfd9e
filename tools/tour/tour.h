#pragma once

#include <filesystem>

#include <glm/vec2.hpp>

namespace Tour {

struct TourOptions {
    std::filesystem::path Folder = "tour";
    glm::ivec2 Size{1280, 720};
};

/// Plays the game from an empty data folder to a finished farm, and then opens the screens that no button leads to.
/// Prints each step and saves a picture of it. Raises when a step fails or the game logs an unexpected error.
void TakeTour(const TourOptions& options);

}  // namespace Tour
