/*
 * Declares the farm's building count and the way its changes reach the user interface. The service
 * owns a single progress item, fills it in `Initialize` and raises it with each purchase. The
 * handler then wraps that item and the building's name in an event.
 */
#pragma once

#include <string>

#include "client/services/lifecycle/initializable.h"
#include "client/services/ui_events/ui_events.h"
#include "engine/container/injected.h"

namespace Code::Services {
class IUIEventInvoker;
}

namespace Code::Meta {

class IBuildingProvider;

class IBuildingProgressItem {
public:
    virtual ~IBuildingProgressItem() = default;

    virtual const std::string& Name() const = 0;
    virtual int MaxCount() const = 0;
    virtual int BuiltCount() const = 0;
    virtual void IncreaseMaxCount() = 0;
    virtual void IncreaseBuiltCount() = 0;
};

/// How many of a group of buildings stand.
class BuildingProgressItem final : public IBuildingProgressItem {
public:
    explicit BuildingProgressItem(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const override { return _name; }
    int MaxCount() const override { return _maxCount; }
    int BuiltCount() const override { return _builtCount; }
    void IncreaseMaxCount() override { ++_maxCount; }
    // Nothing caps this at `_maxCount`, so callers have to report each building once.
    void IncreaseBuiltCount() override { ++_builtCount; }

private:
    std::string _name;
    int _maxCount = 0;
    int _builtCount = 0;
};

/// The building called `Name` has just been bought.
struct BuiltCountIncreasedUiEvent : Services::UiEvent {
    // The name is the event's own, but the item is held by reference: a listener reads the counts
    // as they are when it runs, not as they were when the event was made.
    BuiltCountIncreasedUiEvent(const IBuildingProgressItem& item, std::string name)
        : BuildingProgressItem(item), Name(std::move(name)) {}

    /// Lives as long as the farm scene.
    const IBuildingProgressItem& BuildingProgressItem;
    // The bought building's name, unlike `BuildingProgressItem.Name()`, which belongs to the
    // counted group.
    std::string Name;
};

class IBuildingProgressHandler {
public:
    virtual ~IBuildingProgressHandler() = default;

    virtual void OnBuiltCountIncreased(const IBuildingProgressItem& item, const std::string& name) = 0;
};

/// Tells the user interface.
class BuildingProgressHandler final : public IBuildingProgressHandler {
public:
    static void Describe(Engine::Schema<BuildingProgressHandler>& schema);

    void OnBuiltCountIncreased(const IBuildingProgressItem& item, const std::string& name) override;

private:
    Engine::Injected<Services::IUIEventInvoker> _uiEventInvoker;
};

/// Counts the whole farm's buildings. It starts after the building service, so that those of earlier runs count.
class IBuildingProgressService : public Services::IInitializable {
public:
    // For new purchases only. `Initialize` has already counted the buildings that stood by then,
    // and reporting one of those here would count it twice.
    virtual void IncreaseBuiltCount(const std::string& name) = 0;
};

class BuildingProgressService final : public IBuildingProgressService, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<BuildingProgressService>& schema);

    Base::Task<bool> Initialize() override;
    void Flush() override {}

    void IncreaseBuiltCount(const std::string& name) override;

private:
    Engine::Injected<IBuildingProvider> _buildingProvider;
    Engine::Injected<IBuildingProgressHandler> _buildingProgressHandler;

    // Starts at zero of zero. `Initialize` adds to it without a reset, so it must run once.
    BuildingProgressItem _progress{"name"};
};

}  // namespace Code::Meta
