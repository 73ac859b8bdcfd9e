#pragma once

#include "base/task.h"

namespace Code::Services {
enum class CustomSceneEnum;
class ICustomSceneManager;
}  // namespace Code::Services

namespace Code::Battle {

class IDisconnectManager;
class IGameFinishService;
class ILoadMainSceneProcessor;

/// Gives the battle up from a panel, with no ending: none may begin behind the ad either. Leaves the room, shows the
/// ad that is due and loads `scene`, for as long as `panel` lasts.
Base::Task<> LeaveBattle(Base::TaskScope& panel, IGameFinishService& gameFinishService,
                         IDisconnectManager& disconnectManager, ILoadMainSceneProcessor& loadMainSceneProcessor,
                         Services::ICustomSceneManager& sceneManager, Services::CustomSceneEnum scene);

}  // namespace Code::Battle
