#pragma once

#include <map>
#include <set>

#include "Platform/Physics/ContactSolver.h"

// Steps every active body, and tells components what has begun or ceased to touch.
class Simulation {
public:
    static Simulation& Get();

    void Add(Rigidbody& body) { bodies.push_back(body); }
    void Remove(Rigidbody& body) { std::erase(bodies, body); }
    void Step();
    void ShowBodiesBetweenSteps(float fraction);
    void ForgetContacts();

private:
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;  // the older one first

    static Pair MakePair(Ref<Collider> a, Ref<Collider> b) { return a < b ? Pair(a, b) : Pair(b, a); }
    ContactSolver::Result ResolveContacts();
    std::vector<Pair> FindTriggerOverlaps() const;  // sorted
    void ReportCollisions(const ContactSolver::Result& result);
    void ReportTriggers(std::vector<Pair> overlaps);

    std::vector<Ref<Rigidbody>> bodies;
    std::set<Pair> colliding;
    std::vector<Pair> triggering;                                        // sorted
    std::vector<std::pair<Ref<PhysicsWorld>, Ref<Collider>>> inContact;  // kept between steps for its room
    ContactSolver solver;
};
