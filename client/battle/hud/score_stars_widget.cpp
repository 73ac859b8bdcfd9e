/*
 * Launches a star from a pool for each rise of the score and flies it to a target. Play adds the
 * star to the active list with its start point and time, and Update works out each position from
 * the star's age until it arrives and returns to the pool.
 */
#include "client/battle/hud/score_stars_widget.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "platform/application/random.h"

namespace Code::Battle {

void ScoreStarsWidget::Describe(Engine::Schema<ScoreStarsWidget>& schema) {
    schema.Field("_starSource", &ScoreStarsWidget::_starSource)
        .Field("_target", &ScoreStarsWidget::_target)
        .Field("_spawnRange", &ScoreStarsWidget::_spawnRange)
        .Field("_flyTime", &ScoreStarsWidget::_flyTime)
        .Inject(&ScoreStarsWidget::_random);
}

void ScoreStarsWidget::OnCreate() {
    _pool = Services::BehaviourPool<Engine::RectTransform>(_starSource, _starSource->GetNode().Parent());
    _pool.WarmUp(3);
}

void ScoreStarsWidget::OnScorePointsChanged(int points) {
    // The new score is stored whether or not it rose. From 3 to 5 sends one star, not two; falling
    // to 2 sends none, and 3 after that sends one again.
    if (points > std::exchange(_lastPoints, points)) Play();
}

void ScoreStarsWidget::Play() {
    const Engine::Node& source = _starSource->GetNode();
    const auto star = _pool.Get();
    star->GetNode().SetPosition(source.Position());
    // A reused star has shrunk away at the end of its last flight, so its scale must be restored.
    star->GetNode().SetLocalScale(source.LocalScale());

    // The range scales the random offset on each axis, so unequal values scatter the starts over
    // an ellipse.
    const Engine::Vector2 start = Engine::Vector2(source.Position()) + _random->InsideUnitCircle() * _spawnRange;
    _activeStars.push_back({star, start, GetClock().Time()});
}

void ScoreStarsWidget::Update() {
    // The predicate also moves the stars; erase_if applies it once to each, so none moves twice in
    // a frame.
    std::erase_if(_activeStars, [this](const StarInfo& star) { return !Fly(star); });
}

bool ScoreStarsWidget::Fly(const StarInfo& star) {
    const float age = GetClock().Time() - star.StartTime;
    // Checked before the division below, so a flight time of zero ends the flight at once instead
    // of dividing by zero.
    if (age >= _flyTime) {
        _pool.Push(star.StarRect);
        return false;
    }

    const float progress = age / _flyTime;
    Engine::Node& node = star.StarRect->GetNode();
    // Falls from 1 at a progress of 0.7 through 0.5 at 0.85 to 0 at the target.
    if (progress >= SCALE_CHANGE_VALUE)
        node.SetLocalScale(Engine::Vector3(Engine::InverseLerp(1, SCALE_CHANGE_VALUE, progress)));
    // The target's position is read in each frame, so a star still arrives if the target moves.
    node.SetPosition(Engine::Lerp(Engine::Vector3(star.StartPosition, 0), _target->GetNode().Position(), progress));
    return true;
}

}  // namespace Code::Battle
