/*
 * Turns lists, per-item integers and instants into single entries of the settings store and back.
 * Each function works on the store it is given and keeps no state, so a value is found again only
 * with the same key parts and separator.
 */
#include "client/services/storage/savers.h"

namespace Code::Services {
namespace {

// Sets the lower of the two kind bits, directly above the 62 bits of ticks.
constexpr std::int64_t kUtcKind = std::int64_t{1} << 62;
constexpr std::int64_t kTicksMask = kUtcKind - 1;

std::string ItemKey(std::string_view itemType, std::string_view valueType, int itemId) {
    return fmt::format("{}_{}_{}", itemType, itemId, valueType);
}

}  // namespace

std::vector<std::string> EnumerableToStringSaver::LoadStringedValues(const Platform::ISettingsStore& store,
                                                                     std::string_view prefsKey, char separator) {
    const std::string text = store.GetString(prefsKey);
    // An empty text is answered here, so that it gives no pieces whatever `Split` makes of it. The
    // length 1 is needed because a lone `char` has no terminator.
    return text.empty() ? std::vector<std::string>() : Base::Split(text, {&separator, 1});
}

void ItemSaver::SaveInt(Platform::ISettingsStore& store, std::string_view itemType, std::string_view valueType,
                        int itemId, int value) {
    store.SetInt(ItemKey(itemType, valueType, itemId), value);
}

bool ItemSaver::LoadInt(const Platform::ISettingsStore& store, std::string_view itemType, std::string_view valueType,
                        int itemId, int& res) {
    // A stored 0 gives `res` 0 and the answer false, so only `res` tells it from an absent value.
    res = store.GetInt(ItemKey(itemType, valueType, itemId), -1);
    return res > 0;
}

void ItemSaver::Delete(Platform::ISettingsStore& store, std::string_view itemType, std::string_view valueType,
                       int itemId) {
    store.DeleteKey(ItemKey(itemType, valueType, itemId));
}

void DateTimeSaver::Save(Platform::ISettingsStore& store, std::string_view prefsKey, Base::DateTime dateTime) {
    // 5 ticks are stored as 4611686018427387909, and the mask in `TryLoad` brings back 5.
    store.SetString(prefsKey, std::to_string(dateTime.Ticks() | kUtcKind));
}

std::optional<Base::DateTime> DateTimeSaver::TryLoad(const Platform::ISettingsStore& store, std::string_view prefsKey) {
    const auto packed = Base::ParseNumber<std::int64_t>(store.GetString(prefsKey));
    if (!packed) return std::nullopt;
    // A local time is stored with its UTC ticks, so the kind makes no difference to the instant.
    const Base::DateTime dateTime(*packed & kTicksMask);
    // The mask lets through any 62-bit number, so the date is tested before it is handed out.
    return dateTime.IsValid() ? std::optional(dateTime) : std::nullopt;
}

void DateTimeSaver::Delete(Platform::ISettingsStore& store, std::string_view prefsKey) {
    store.DeleteKey(prefsKey);
}

}  // namespace Code::Services
