#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Code::Services {

/// Gives its node's `CanvasScaler` the match factor that is listed for the screen shape nearest to this one.
class CanvasScalerMap final : public Engine::Component {
public:
    struct Pair {
        float Width = 0;
        float Height = 0;
        float Match = 0;

        static void Describe(Engine::Schema<Pair>& schema);
    };

    static void Describe(Engine::Schema<CanvasScalerMap>& schema);

    void SetMatch();

private:
    void OnCreate() override { SetMatch(); }

    std::vector<Pair> _matchs;
};

}  // namespace Code::Services
