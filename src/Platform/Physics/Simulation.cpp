#include "Platform/Physics/Simulation.h"

#include <algorithm>
#include <iterator>

#include "Platform/Physics/PairSort.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Scene/Lifecycle.h"

// Calls a contact hook on the components beside a collider and beside its body.
class ContactDispatcher {
public:
    static void Collided(const Ref<Collider>& collider, const Collision& collision) {
        Send(collider, collision.Other, [&](Component& listener) { listener.OnCollision(collision); });
    }
    static void Entered(const Ref<Collider>& collider, const Ref<Collider>& other) {
        Send(collider, other, [&](Component& listener) { listener.OnTriggerEnter(*other); });
    }
    static void Left(const Ref<Collider>& collider, const Ref<Collider>& other) {
        Send(collider, other, [&](Component& listener) { listener.OnTriggerExit(*other); });
    }

private:
    template <class Hook>
    static void Send(const Ref<Collider>& collider, const Ref<Collider>& other, const Hook& hook) {
        if (!collider) return;
        std::vector<Ref<Component>> listeners = collider->GetObject().GetAllComponents();
        if (const Ref<Rigidbody> body = collider->GetBody(); body && &body->GetObject() != &collider->GetObject())
            for (const Ref<Component>& listener : body->GetObject().GetAllComponents()) listeners.push_back(listener);
        for (const Ref<Component>& listener : listeners)
            if (listener && other && listener->IsActiveAndEnabled())
                Lifecycle::Guarded(*listener, [&] { hook(*listener); });
    }
};

namespace {

// Visits the colliders of other bodies, and of none, that a collider may touch within `reach`.
template <class Visitor>
void ForEachNeighbour(const Collider& collider, float reach, const Visitor& visit) {
    PhysicsWorld& world = *collider.GetWorld();
    PlacedShape grown = world.ShapeOf(collider);
    grown.Radius += reach;
    world.Query(grown.GetBounds(), Layers::ContactsOf(collider.GetObject().GetLayer()),
                [&](Collider& other, const PlacedShape& shape) {
                    if (other.GetBody() != collider.GetBody() && grown.Touches(shape)) visit(other);
                });
}

// A pass over the bodies comes to each cold after a frame has been drawn: it asks for the next ones' entries, bodies
// and objects a few places ahead, each once the one before it has had time to come, so that their waits overlap.
void RequestBodiesAhead(const std::vector<Ref<Rigidbody>>& bodies, size_t index) {
    constexpr size_t EntriesAhead = 8, BodiesAhead = 4, ObjectsAhead = 2;
    const size_t count = bodies.size();
    if (index + EntriesAhead < count) bodies[index + EntriesAhead].RequestEntry();
    if (index + BodiesAhead < count) bodies[index + BodiesAhead].RequestObject(sizeof(Rigidbody));
    if (index + ObjectsAhead < count)
        if (const Rigidbody* body = bodies[index + ObjectsAhead].Get())
            AnyRef::RequestLines(&body->GetObject(), sizeof(SceneObject));
}

}  // namespace

Simulation& Simulation::Get() {
    static Simulation simulation;
    return simulation;
}

void Simulation::Step() {
    for (size_t i = 0; i < bodies.size(); ++i) {
        RequestBodiesAhead(bodies, i);
        const Ref<Rigidbody>& body = bodies[i];
        body->ResumeFromShownPose();
        body->Accelerate();
    }
    const ContactSolver::Result result = ResolveContacts();
    for (const Ref<Rigidbody>& body : bodies) {
        const auto solved = result.Displacements.find(body);
        body->Move(solved == result.Displacements.end() ? body->velocity * Time::PhysicsStep : solved->second);
    }
    ReportCollisions(result);
    ReportTriggers(FindTriggerOverlaps());
}

// The colliders in contact are gathered as pairs of their world and themselves, sorted once: each world's then come
// together, in the order of their references, as a tree of sets would have given them.
ContactSolver::Result Simulation::ResolveContacts() {
    constexpr float ContactMargin = 0.05f;
    inContact.clear();
    for (const Ref<Rigidbody>& body : bodies) {
        for (const Ref<Collider>& collider : body->colliders) {
            if (body->IsKinematic || collider->IsTrigger()) continue;
            ForEachNeighbour(*collider, ContactMargin, [&](Collider& other) {
                if (other.IsTrigger()) return;
                inContact.emplace_back(collider->GetWorld(), collider);
                inContact.emplace_back(collider->GetWorld(), Ref(other));
            });
        }
    }
    std::ranges::sort(inContact);
    inContact.erase(std::unique(inContact.begin(), inContact.end()), inContact.end());
    ContactSolver::Result result;
    std::vector<Ref<Collider>> colliders;
    for (auto first = inContact.begin(); first != inContact.end();) {
        const auto last =
            std::find_if(first, inContact.end(), [&](const auto& entry) { return entry.first != first->first; });
        colliders.clear();
        for (auto entry = first; entry != last; ++entry) colliders.push_back(entry->second);
        solver.Solve(*first->first, colliders, result);
        first = last;
    }
    return result;
}

// A pair of a trigger and a solid collider, both on bodies, is found by the trigger alone: it tests the pair both
// ways, as the solid one would have found it too. A solid collider looks only for the triggers that no body carries.
std::vector<Simulation::Pair> Simulation::FindTriggerOverlaps() const {
    std::vector<Pair> overlaps;
    overlaps.reserve(2 * triggering.size());  // a pair of two triggers is found from both
    for (const Ref<Rigidbody>& body : bodies) {
        for (const Ref<Collider>& collider : body->colliders) {
            const bool isTrigger = collider->IsTrigger();
            const Ref<Rigidbody> own = collider->GetBody();
            PhysicsWorld& world = *collider->GetWorld();
            const PlacedShape shape = world.ShapeOf(*collider);
            LayerMask mask = Layers::ContactsOf(collider->GetObject().GetLayer());
            if (!isTrigger) mask = mask & world.GetLooseTriggerLayers();
            if (mask == LayerMask()) continue;
            world.Query(shape.GetBounds(), mask, [&](Collider& other, const PlacedShape& otherShape) {
                // Most neighbours of a solid collider are solid too: asking that first spares the shape test.
                const bool otherIsTrigger = other.IsTrigger();
                if (!isTrigger && !otherIsTrigger) return;
                const Ref<Rigidbody> otherBody = other.GetBody();
                if (otherBody == own) return;
                if (shape.Touches(otherShape) || (!otherIsTrigger && otherBody && otherShape.Touches(shape)))
                    overlaps.push_back(MakePair(collider, other));
            });
        }
    }
    // Sorted and without repeats, as the pairs that touched on the step before are kept.
    SortByInstanceIds(overlaps);
    overlaps.erase(std::unique(overlaps.begin(), overlaps.end()), overlaps.end());
    return overlaps;
}

void Simulation::ReportCollisions(const ContactSolver::Result& result) {
    const std::set<Pair> before = std::exchange(colliding, {});
    for (const auto& [collider, seen] : result.Contacts) {
        const Pair pair = MakePair(collider, seen.Other);
        if (!colliding.insert(pair).second || before.contains(pair)) continue;
        ContactDispatcher::Collided(collider, seen);
        ContactDispatcher::Collided(seen.Other,
                                    {collider, seen.Point, -seen.Normal, -seen.RelativeVelocity, -seen.Impulse});
    }
}

void Simulation::ReportTriggers(std::vector<Pair> overlaps) {
    std::vector<Pair> left, entered;
    std::ranges::set_difference(triggering, overlaps, std::back_inserter(left));
    std::ranges::set_difference(overlaps, triggering, std::back_inserter(entered));
    triggering = std::move(overlaps);
    for (const auto& [a, b] : left) {
        ContactDispatcher::Left(a, b);
        ContactDispatcher::Left(b, a);
    }
    for (const auto& [a, b] : entered) {
        ContactDispatcher::Entered(a, b);
        ContactDispatcher::Entered(b, a);
    }
}

void Simulation::ShowBodiesBetweenSteps(float fraction) {
    for (size_t i = 0; i < bodies.size(); ++i) {
        RequestBodiesAhead(bodies, i);
        const Ref<Rigidbody>& body = bodies[i];
        body->ResumeFromShownPose();
        body->ShowBetweenSteps(fraction);
    }
}

void Simulation::ForgetContacts() {
    colliding.clear();
    triggering.clear();
}

void Physics::Step() { Simulation::Get().Step(); }
void Physics::ShowBodiesBetweenSteps(float fraction) { Simulation::Get().ShowBodiesBetweenSteps(fraction); }
void Physics::Reset() { Simulation::Get().ForgetContacts(); }
