#pragma once

#include <optional>

#include "engine/data/data_event.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Code::Battle {

struct GatheringItemInfo;

/// The face of the pick-up toast.
class GatheringItemPresenter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<GatheringItemPresenter>& schema);

    void Set(const GatheringItemInfo& info);

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _label;
};

/// Says for a moment what has been picked up. Its two events show and hide the toast.
class GatherItemShower final : public Engine::Component {
public:
    static void Describe(Engine::Schema<GatherItemShower>& schema);

    /// Completes at once, and replaces the toast that is showing.
    Base::Task<> Show(const GatheringItemInfo& info);

private:
    void Update() override;

    Engine::Ref<GatheringItemPresenter> _presenter;
    float _showTime = 0;
    Engine::DataEvent<> _onShow;
    Engine::DataEvent<> _onShowDisable;

    /// Absent while nothing is showing.
    std::optional<float> _offTime;
};

}  // namespace Code::Battle
