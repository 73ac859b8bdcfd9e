#pragma once

#include <filesystem>

#include "tools/tour/driver.h"

namespace Tour {

/// The numbered pictures of a tour. Each one also checks the console, so an error is pinned to the step that logged it.
class Album {
public:
    /// Makes the folder if need be.
    Album(Driver& driver, std::filesystem::path folder);

    /// Saves the screen as "07-`name`.png" and prints the step. Raises for an error logged since the last one, unless
    /// it holds one of `expectedErrors`.
    void Take(std::string_view name, std::string_view caption, Driver::Texts expectedErrors = {});
    /// The same, with a picture from earlier in the step.
    void Add(const Engine::Bitmap& picture, std::string_view name, std::string_view caption,
             Driver::Texts expectedErrors = {});
    int Count() const { return _count; }

private:
    Driver& _driver;
    const std::filesystem::path _folder;
    int _count = 0;
};

}  // namespace Tour
