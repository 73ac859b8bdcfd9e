/*
 * Declares a card whose visibility rests on one container node: Refresh shows or hides it by the
 * current stage, and Close hides it.
 */
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Code::Services {
class ICharacterImageProvider;
class ICurrentStageProvider;
class INpcInfoProvider;
class ISelectedCharacterProvider;
}  // namespace Code::Services

namespace Code::Meta {

/// The card that introduces the animal which the current stage unlocks, if there is one.
class NpcUnlockWidget final : public Engine::Component {
public:
    static void Describe(Engine::Schema<NpcUnlockWidget>& schema);

    void Refresh() const;
    // Leaves no record of the closing, so a later Refresh at the same stage can show the card
    // again.
    void Close() const { _container->SetActive(false); }

private:
    void OnCreate() override;

    Engine::Ref<Engine::Node> _container;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Text> _descriptionText;
    Engine::Ref<Engine::Button> _closeButton;

    Engine::Injected<Services::ICurrentStageProvider> _currentStageProvider;
    Engine::Injected<Services::INpcInfoProvider> _npcInfoProvider;
    Engine::Injected<Services::ISelectedCharacterProvider> _selectedCharacterProvider;
    Engine::Injected<Services::ICharacterImageProvider> _characterImageProvider;

    // Holds the subscription from OnCreate, whose handler captures this and so must not outlive
    // the widget.
    Base::Connection _closeClicked;
};

}  // namespace Code::Meta
