#pragma once

#include <cstdint>

#include "engine/data/data_event.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Code::Services {

/// A view that counts towards each new value. The first is shown at once, as is the current one on disabling.
template <class Value>
class AnimatedCounter : public Engine::Component {
protected:
    /// Completes when the count has ended or another has replaced it.
    Base::Task<> CountTo(Value value, float countingDuration);

    Value _previous{};
    Value _current{};

private:
    virtual bool IsCurrent(Value value) const = 0;
    virtual void Show(Value value) = 0;
    virtual Base::Task<> Count(Base::TaskScope& count, float duration) = 0;
    virtual bool LogsCancellation() const = 0;

    void OnDisable() final;

    bool _initialized = false;
    Base::TaskScope _count;
};

class AnimatedNumberText final : public AnimatedCounter<std::int64_t> {
public:
    static void Describe(Engine::Schema<AnimatedNumberText>& schema);

    Base::Task<> SetNumber(std::int64_t number, float countingDuration);

private:
    bool IsCurrent(std::int64_t number) const override { return number == _current; }
    void Show(std::int64_t number) override;
    Base::Task<> Count(Base::TaskScope& count, float duration) override;
    bool LogsCancellation() const override { return false; }

    Engine::Ref<Engine::Text> _text;
    int _stepsPerSecondCount = 20;
};

class AnimatedFillingImage final : public AnimatedCounter<float> {
public:
    static void Describe(Engine::Schema<AnimatedFillingImage>& schema);

    Base::Task<> SetValue(float value, float countingDuration);

private:
    bool IsCurrent(float value) const override;
    void Show(float value) override;
    Base::Task<> Count(Base::TaskScope& count, float duration) override;
    bool LogsCancellation() const override { return true; }

    Engine::Ref<Engine::Image> _image;
};

/// A number that sets off an effect when it rises, and another when it falls.
class EventfulValueInt final : public Engine::Component {
public:
    static void Describe(Engine::Schema<EventfulValueInt>& schema);

    void SetValue(int value, bool disableEffects);

private:
    Engine::Ref<Engine::Text> _text;
    Engine::DataEvent<> _onPositiveValue;
    Engine::DataEvent<> _onNegativeValue;
    int _value = 0;
};

}  // namespace Code::Services
