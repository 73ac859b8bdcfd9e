#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "engine/container/injected.h"
#include "engine/data/data_event.h"
#include "engine/graphics/color.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
class Image;
class Text;
}  // namespace Engine

namespace Code::Battle {

class IComboService;

/// Shows the running combo, and the time left to continue it.
class ComboWidget final : public Engine::Component {
public:
    /// The colour from this combo on.
    struct ColorInfo {
        static void Describe(Engine::Schema<ColorInfo>& schema);

        int ComboValue = 0;
        Engine::Color Color;
    };

    /// The animator's trigger for each change.
    static constexpr std::string_view IncreaseT = "Increase_t";

    static void Describe(Engine::Schema<ComboWidget>& schema);

private:
    void OnCreate() override;
    void Update() override;
    void SetActive(bool active);
    void OnComboChanged(int combo);

    Engine::Ref<Engine::Node> _comboContainer;
    Engine::Ref<Engine::Text> _comboText;
    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Engine::Image> _fill;
    Engine::Ref<Engine::Animator> _animator;
    std::vector<ColorInfo> _colorInfos;
    Engine::DataEvent<> _onComboChanged;

    Engine::Injected<IComboService> _comboService;

    Base::OrderedMap<int, Engine::Color> _colorByCombo;
    bool _isActive = false;
    int _oldCombo = 0;
};

}  // namespace Code::Battle
