#pragma once

#include "client/services/stages/stage_type.h"
#include "engine/scene/component.h"

namespace Engine {
class Text;
}
namespace Code::Services {
class IActiveStageService;
}

namespace Code::Meta {

/// The name and the goal of the active stage's quest.
class StateQuestInfoWidget final : public Engine::Component {
public:
    static void Describe(Engine::Schema<StateQuestInfoWidget>& schema);

    void Refresh(Services::StageType type) const;

private:
    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Engine::Text> _goal;

    Engine::Injected<Services::IActiveStageService> _activeStageService;
};

}  // namespace Code::Meta
