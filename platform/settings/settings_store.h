#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

/// The device's key-value store for the player's local state. Main thread only.
///
/// A key holds one value of one kind; asking for another kind gives the default.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    /// Makes the values outlive the process. A failure is logged, and the next save tries again.
    virtual void Save() = 0;
};

/// Keeps the values in a text file of one JSON record per line, so that damage to one line costs no other.
///
/// Whenever the process dies or the disk fills up, the file holds all that could be read of it: a save writes a
/// temporary file and renames it over the last. A damaged file is reported and kept as "<name>.damaged-N", by a second
/// name or a copy, before the first save replaces it; what could be read of it is kept. A file that is larger than
/// `kMaxFileSize`, or no regular file at all, is damaged as a whole. Where a killed save has left only its temporary
/// file, that becomes the file.
///
/// Nothing is written through a link: the temporary file is always a new one, and the rename replaces a link that
/// stands in the file's place. A save holds its temporary file locked until the rename, so that a start beside it,
/// in this process namespace or another, tells it from one that a killed save left.
class SettingsStore final : public ISettingsStore {
public:
    using Value = std::variant<int, float, std::string>;
    /// A thousand times what a player's values come to. A save never writes more, so that it can always be read back.
    static constexpr std::size_t kMaxFileSize = 4 << 20;
    /// Called before each step of a save on the disk, with its name: "link", "write", "sync" or "rename". Tests
    /// make the process die there.
    using StepHook = std::function<void(std::string_view step)>;

    /// A store that lives in memory only.
    SettingsStore() = default;
    explicit SettingsStore(std::filesystem::path file, StepHook beforeEachStep = {});
    /// Saves, since several keys are never saved explicitly. Let the store outlive the scenes.
    ~SettingsStore() override;

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;

    void Save() override;

private:
    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);

    std::optional<std::string> ReadFile();
    void KeepDamagedFile();

    std::optional<std::filesystem::path> _file;
    StepHook _beforeEachStep;
    std::map<std::string, Value, std::less<>> _values;
    bool _hasUnsavedChanges = false;
    /// What is wrong with the file, until it has been kept.
    std::optional<std::string> _damage;
    /// What the damaged file held, if it could be read at all.
    std::optional<std::string> _damagedText;
};

}  // namespace Platform
