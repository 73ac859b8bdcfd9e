/*
 * Keeps a collision space in step with the colliders and answers rays, slides and trigger events
 * from it. Each public question and each physics step starts with `FollowNodes`, which gives
 * present colliders a body, drops the bodies of absent ones and updates changed shapes. After that
 * each body in the space has an entry, so the filters use `FindEntry` without a null check. A
 * physics step gathers its crossings first and calls components afterwards, because those
 * callbacks may add, hide or remove colliders.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "base/log.h"

namespace Engine {
namespace {

// Each component is tested at its own turn, since an earlier callback may have disabled it. An
// error is logged here, so the remaining components are still told.
void Tell(const Collider& trigger, void (Component::*callback)(Collider&), Collider& other) {
    for (Component* component : trigger.GetNode().GetComponents<Component>()) {
        if (!component->IsActiveAndEnabled()) continue;
        try {
            (component->*callback)(other);
        } catch (...) {
            Base::Log::CurrentError(fmt::format("{} of {}", component->GetType().Name, trigger.GetNode().Path()));
        }
    }
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layers) {
    direction = Normalized(direction);
    if (direction == Vector3(0)) return std::nullopt;

    FollowNodes();
    const auto hit = _space.Raycast(origin, direction, maxDistance, [&](BodyId body) {
        return layers.Contains(FindEntry(body)->Source->GetNode().Layer());
    });
    if (!hit) return std::nullopt;
    return RaycastHit{FindEntry(hit->Body)->Source, hit->Point, hit->Distance};
}

SlideResult Physics::Slide(const Collider& walker, Vector3 motion, LayerMask blockedBy) {
    FollowNodes();
    // `IsBelow` also holds for the node itself, so neither the walker's own collider nor those on
    // nodes under it block the way.
    return Engine::Slide(_space, walker.WorldShape(), motion, [&](BodyId body) {
        const Collider& other = *FindEntry(body)->Source;
        return other.IsSolid() && blockedBy.Contains(other.GetNode().Layer()) &&
               !other.GetNode().IsBelow(walker.GetNode());
    });
}

void Physics::PhysicsStep() {
    FollowNodes();
    std::vector<Crossing> exits;
    std::vector<Crossing> entries;
    for (const auto& entry : _entries) {
        const Collider& collider = *entry->Source;
        if (entry->Body && collider.IsTrigger() && !collider.Detects().IsEmpty()) FindCrossings(*entry, exits, entries);
    }

    // Each is checked again at its turn: an earlier callback may have hidden either side.
    for (const auto& [body, other] : exits) {
        // Found by id rather than kept as a pointer, because an earlier callback may have freed
        // the entry. A trigger that was hidden meanwhile has lost its id and is skipped.
        Entry* trigger = FindEntry(body);
        if (!trigger) continue;
        std::erase_if(trigger->Inside, [&](const Visitor& visitor) { return visitor.Body == other.Body; });
        if (other.Source) Tell(*trigger->Source, &Component::OnTriggerExit, *other.Source);
    }
    for (const auto& [body, other] : entries) {
        Entry* trigger = FindEntry(body);
        if (!trigger || !FindEntry(other.Body)) continue;
        // Recorded before the call, since the callback may remove this trigger and free its entry.
        trigger->Inside.push_back(other);
        Tell(*trigger->Source, &Component::OnTriggerEnter, *other.Source);
    }
}

// Compares the bodies touched now with those remembered. With 3 and 5 inside and contacts 5 and 8,
// body 3 exits and body 8 enters. `Inside` stays as it is until each crossing's turn comes.
void Physics::FindCrossings(const Entry& trigger, std::vector<Crossing>& exits, std::vector<Crossing>& entries) const {
    const BodyId self = *trigger.Body;
    const auto contacts = _space.Contacts(_space.ShapeOf(self), [&](BodyId body) {
        return body != self && trigger.Source->Detects().Contains(FindEntry(body)->Source->GetNode().Layer());
    });

    for (const Visitor& visitor : trigger.Inside) {
        const bool stays = std::ranges::count(contacts, visitor.Body, &CollisionSpace::Contact::Body) > 0;
        if (!stays) exits.push_back({self, visitor});
    }
    for (const CollisionSpace::Contact& contact : contacts) {
        const bool known = std::ranges::count(trigger.Inside, contact.Body, &Visitor::Body) > 0;
        if (!known) entries.push_back({self, {contact.Body, FindEntry(contact.Body)->Source}});
    }
}

void Physics::FollowNodes() {
    for (const auto& entry : _entries) {
        Collider& collider = *entry->Source;
        if (!collider.IsPresent()) {
            Withdraw(*entry);
            continue;
        }
        const glm::mat4& transform = collider.GetNode().LocalToWorld();
        if (!entry->Body) {
            entry->Body = _space.Add(collider.WorldShape());
            _entryByBody.emplace(*entry->Body, entry.get());
        } else if (collider._shapeChanged || transform != entry->Transform) {
            _space.SetShape(*entry->Body, collider.WorldShape());
        }
        entry->Transform = transform;
        collider._shapeChanged = false;
    }
}

void Physics::Add(Collider& collider) {
    // The body follows at the next `FollowNodes`. Entries are held by pointer, so those in
    // `_entryByBody` stay valid when the vector grows.
    _entries.push_back(std::make_unique<Entry>(Entry{.Source = &collider}));
}

void Physics::Withdraw(const Collider& collider) {
    const auto entry = std::ranges::find(_entries, &collider, &Entry::Source);
    if (entry != _entries.end()) Withdraw(**entry);
}

void Physics::Withdraw(Entry& entry) {
    if (!entry.Body) return;
    // Both removals need the id, so it is reset after them.
    _space.Remove(*entry.Body);
    _entryByBody.erase(*entry.Body);
    entry.Body.reset();
    entry.Inside.clear();
}

void Physics::Remove(const Collider& collider) {
    // Comes before the erasure, because `_entryByBody` still points at the entry.
    Withdraw(collider);
    std::erase_if(_entries, [&](const auto& entry) { return entry->Source == &collider; });
}

Physics::Entry* Physics::FindEntry(BodyId body) const {
    const auto found = _entryByBody.find(body);
    return found == _entryByBody.end() ? nullptr : found->second;
}

}  // namespace Engine
