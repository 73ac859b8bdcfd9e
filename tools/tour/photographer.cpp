/*
 * Follows the own ram's tussles and keeps the best picture. Watch times the current tussle, and at
 * its height scores the scene and takes a screenshot if the score beats the best so far. It must
 * be called once each frame, because it counts time by calls.
 */
#include "tools/tour/photographer.h"

#include "client/battle/npc/s_target_component.h"
#include "client/battle/spawning/character_manager.h"
#include "engine/navigation/nav_surface.h"
#include "tools/tour/wayfinding.h"

namespace Tour {

using namespace Code::Battle;
using Engine::Vector3;

namespace {

/// When the heads meet and the stars fly.
constexpr std::chrono::milliseconds kHeightOfTussle{900};
/// From the middle of the screen, along the ground.
constexpr Vector3 kView{10, 0, 6};
constexpr float kElbowRoom = 3.5f;

// Far above what the surroundings weigh: blocked ground costs at most 48 in the rings and 160
// towards the camera. Half of it therefore tells a wanted subject from any other.
constexpr int kSubjectMerit = 1000;
constexpr int kClutterPenalty = 8;
constexpr int kObstaclePenalty = 2;

}  // namespace

void Photographer::Watch() {
    const Character* opponent = Opponent();
    _tussleTime = opponent ? _tussleTime + Driver::kFrame : Base::TimeSpan();
    // Equality makes this happen once in a tussle, in its 45th frame of 20 ms, so the height must
    // be a whole number of frames.
    if (_tussleTime != kHeightOfTussle) return;

    const int merit = Merit(*opponent);
    // The first picture is kept whatever its merit, and a tie keeps the earlier one.
    if (_best && merit <= _bestMerit) return;
    _bestMerit = merit;
    _best = _driver.Game().Screenshot();
}

bool Photographer::HasSubject() const {
    return _bestMerit > kSubjectMerit / 2;
}

const Character* Photographer::Opponent() const {
    if (!_battle.IsMeAlive()) return nullptr;
    for (const Character* character : _driver.Service<ICharacterManager>().GetAll()) {
        if (STargetComponent::Of(*character).OwnerCharacterIndex() == _battle.Me().CharacterIndex()) return character;
    }
    return nullptr;
}

int Photographer::Merit(const Character& opponent) const {
    const Vector3 middle = (_battle.Here() + BattleDriver::PositionOf(opponent)) / 2.0f;
    int merit = _subject(opponent) ? kSubjectMerit : 0;
    for (const Character* other : _driver.Service<ICharacterManager>().GetAll()) {
        const Vector3 offset = glm::abs(BattleDriver::PositionOf(*other) - middle);
        if (other == &opponent || other == &_battle.Me() || offset.x > kView.x || offset.z > kView.z) continue;
        const int interest = other->Type() == Shared::Data::CharacterType::Sheep ? 1 : 3;
        // Close by, others clutter the picture; further off they enliven it, sheep less than the
        // rest. One that is 3 across and 2 deep from the middle is about 3.6 away and counts in
        // favour.
        merit += glm::length(offset) < kElbowRoom ? -kClutterPenalty : interest;
    }

    // Where one can't walk there is a tree, a wall or the end of the map.
    const Engine::NavMesh& ground = _driver.Find<Engine::NavSurface>().Mesh();
    // Probes twelve directions at two distances, 1.75 and 3.5, for ground that can't be walked on.
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const Vector3 outwards = Turned(Engine::kForward, static_cast<float>(degrees));
        for (const float distance : {kElbowRoom / 2, kElbowRoom}) {
            if (!ground.Nearest(middle + outwards * distance, 0.1f)) merit -= kObstaclePenalty;
        }
    }
    // A tree that stands towards the camera covers what is well behind it.
    for (const float x : {-1.5f, -0.5f, 0.5f, 1.5f}) {
        for (const float z : {2.0f, 3.0f, 4.0f, 5.0f, 6.0f}) {
            if (!ground.Nearest(middle + Vector3(x, 0, z), 0.1f)) merit -= kClutterPenalty;
        }
    }
    return merit;
}

}  // namespace Tour
