#pragma once

#include <cstdint>
#include <string>

namespace Velmor {

enum class VersionComponent : std::uint8_t { Major = 1, Minor = 2, Build = 3 };
enum class VersionType : std::uint8_t { DataBase = 1, Client = 2, Server = 3 };
enum class GameProject : std::uint8_t { DefaultGame = 0 };

/// A version whose parts carry over like an odometer's. Past the last major one it fails, and stays as it was.
struct CustomVersion {
    static constexpr int MaxMajor = 99;
    static constexpr int MaxMinor = 999;
    static constexpr int MaxBuild = 9999;

    std::uint16_t Major = 0;
    std::uint16_t Minor = 0;
    std::uint16_t Build = 0;

    void IncrementMajor();
    void IncrementMinor();
    void Increment(VersionComponent component);
    std::string ToString() const;
};

}  // namespace Velmor
