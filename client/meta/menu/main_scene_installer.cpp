/*
 * Tells the container which implementation stands behind each interface that the menu uses. Most
 * are plain classes named by type, while the previewer and its configuration come from the scene's
 * own data. The two belong together, as the previewer has the configuration injected.
 */
#include "client/meta/menu/main_scene_installer.h"

#include "client/meta/chests/lootbox_processor.h"
#include "client/meta/menu/character_previewer.h"
#include "client/meta/menu/start_battle_processor.h"
#include "client/meta/shop/character_shop_service.h"
#include "client/services/economy/every_day_reward_service.h"
#include "client/services/economy/lootbox_opener.h"
#include "client/services/panels/panel_handler.h"
#include "engine/engine.h"

namespace Code::Meta {

void MainSceneInstaller::Describe(Engine::Schema<MainSceneInstaller>& schema) {
    schema.Field("_characterPreviewConfiguration", &MainSceneInstaller::_characterPreviewConfiguration);
}

void MainSceneInstaller::InstallBindings(Engine::Container& container) {
    Services::BindPanels<Services::MainScenePanelHandler>(container);
    container.Bind<ICharacterShopService>().To<CharacterShopService>();
    container.Bind<Services::ILootboxOpener>().To<Services::LootboxOpener>();
    container.Bind<Services::IEveryDayRewardService>().To<Services::EveryDayRewardService>();
    // The previewer is a component that puts its models under its own node, so the one placed in
    // the scene is used.
    container.Bind<ICharacterPreviewer>().ToComponentInScene<CharacterPreviewer>();
    container.Bind<ILootboxProcessor>().To<LootboxProcessor>();
    container.Bind<IStartBattleProcessor>().To<StartBattleProcessor>();
    // Binds the very object that Describe's field fills; a newly made one would have an empty
    // list, and no character would have a template.
    container.Bind<ICharacterPreviewConfiguration>().ToInstance(_characterPreviewConfiguration);
}

}  // namespace Code::Meta
