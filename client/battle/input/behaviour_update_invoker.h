/*
 * Passes the engine's update, fixed update and late update on to plain objects that register for
 * them. Each kind has its own set of members and its own queue of changes, and the queue is
 * applied at the start of that kind's next round. Objects are held by plain pointer and not owned,
 * so they have to be removed before they go away.
 */
#pragma once

#include "base/ordered_map.h"
#include "engine/scene/component.h"

namespace Code::Battle {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void OnUpdate() = 0;
};

class IFixedUpdatable {
public:
    virtual ~IFixedUpdatable() = default;
    virtual void OnFixedUpdate() = 0;
};

class ILateUpdatable {
public:
    virtual ~ILateUpdatable() = default;
    virtual void OnLateUpdate() = 0;
};

/// Gives plain objects of a battle the engine's callbacks. A change counts from the next callback of its kind, and the
/// last request for a member wins; so one that is removed during a round must live until that round ends.
class IBehaviourUpdateInvoker {
public:
    virtual ~IBehaviourUpdateInvoker() = default;

    // The overloads differ only by interface. An object that implements two of them must be passed
    // as a reference to the one meant, once for each, because the call would otherwise be
    // ambiguous.
    virtual void Add(IUpdatable& member) = 0;
    virtual void Add(IFixedUpdatable& member) = 0;
    virtual void Add(ILateUpdatable& member) = 0;
    virtual void Remove(IUpdatable& member) = 0;
    virtual void Remove(IFixedUpdatable& member) = 0;
    virtual void Remove(ILateUpdatable& member) = 0;
};

class BehaviourUpdateInvoker final : public Engine::Component, public IBehaviourUpdateInvoker {
public:
    void Add(IUpdatable& member) override { _updatables.Request(member, true); }
    void Add(IFixedUpdatable& member) override { _fixedUpdatables.Request(member, true); }
    void Add(ILateUpdatable& member) override { _lateUpdatables.Request(member, true); }
    void Remove(IUpdatable& member) override { _updatables.Request(member, false); }
    void Remove(IFixedUpdatable& member) override { _fixedUpdatables.Request(member, false); }
    void Remove(ILateUpdatable& member) override { _lateUpdatables.Request(member, false); }

private:
    // Holds the members of one kind, so that the three callbacks share the same rules for adding
    // and removing.
    template <class Member>
    class MemberSet {
    public:
        // Only notes the wish. The key is the member's address, so Add followed by Remove before
        // the next round leaves a single entry, false, and the member isn't called.
        void Request(Member& member, bool belongs) { _pending.Set(&member, belongs); }

        void Invoke(void (Member::*callback)()) {
            // Applied before the calls, so a callback that adds or removes members changes only
            // the queue and never the set being walked.
            for (const auto& [member, belongs] : _pending) belongs ? _members.Add(member) : _members.Remove(member);
            // Must come before the calls: cleared after them, it would lose the requests that the
            // callbacks have just made.
            _pending.Clear();
            for (Member* member : _members) (member->*callback)();
        }

    private:
        // A set, so a member added twice is still called once a round.
        Base::OrderedSet<Member*> _members;
        Base::OrderedMap<Member*, bool> _pending;
    };

    void Update() override { _updatables.Invoke(&IUpdatable::OnUpdate); }
    void FixedUpdate() override { _fixedUpdatables.Invoke(&IFixedUpdatable::OnFixedUpdate); }
    void LateUpdate() override { _lateUpdatables.Invoke(&ILateUpdatable::OnLateUpdate); }

    MemberSet<IUpdatable> _updatables;
    MemberSet<IFixedUpdatable> _fixedUpdatables;
    MemberSet<ILateUpdatable> _lateUpdatables;
};

}  // namespace Code::Battle
