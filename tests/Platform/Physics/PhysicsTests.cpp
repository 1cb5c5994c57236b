#include <bit>
#include <cmath>
#include <functional>
#include <memory>

#include "Math/Random.h"
#include "Platform/Physics/ContactSolver.h"
#include "Platform/Physics/PairSort.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/HookRecorder.h"
#include "Support/SceneTest.h"

class PhysicsSpaces : public SceneTest {
protected:
    static constexpr LayerMask All = LayerMask::Everything();

    Ref<Rigidbody> SpawnBall(const std::string& more) {
        return Spawn("{layer: Ship, SphereCollider: {Radius: 5}, " + more + "}", sector)->GetComponent<Rigidbody>();
    }

    // `count` balls and boxes, every other one, each turned at random, spread through a volume `across` wide and
    // `high` high about the middle of the space.
    std::vector<Ref<Collider>> ScatterBallsAndBoxes(RandomGenerator& random, int count, float across, float high) {
        std::vector<Ref<Collider>> colliders;
        for (int i = 0; i < count; ++i) {
            const Ref<SceneObject> object =
                Spawn(i % 2 ? "{SphereCollider: {Radius: 1.5}}" : "{BoxCollider: {Size: [4, 1, 2]}}", sector);
            const float x = random.NextFloat(-across / 2, across / 2);
            const float y = random.NextFloat(-high / 2, high / 2);
            object->SetPosition({x, y, random.NextFloat(-across / 2, across / 2)});
            object->SetRotation(random.RandomQuaternion());
            colliders.push_back(object->GetComponent<Collider>());
        }
        return colliders;
    }

    Ref<SceneObject> sector = Spawn("PhysicsSpace: {}");
    Ref<PhysicsSpace> space = sector->GetComponent<PhysicsSpace>();
};

TEST_F(PhysicsSpaces, ABodyLevelsAtForceOverDragOverMassAndMovesEvenlyBetweenSteps) {
    const Ref<Rigidbody> body = SpawnBall("Rigidbody: {Mass: 4, Drag: 0.5}");
    for (int step = 0; step < 2000; ++step) {
        body->AddForce({0, 0, 100});
        application.Step(Time::PhysicsStep);
    }
    EXPECT_NEAR(body->GetVelocity().z, 50, 0.01f);

    body->Drag = 0;
    for (int frame = 0; frame < 10; ++frame) {
        const float before = body->GetObject().GetPosition().z;
        StepFrames();
        EXPECT_NEAR(body->GetObject().GetPosition().z - before, 50 * FrameSeconds, 0.01f);
    }
}

TEST_F(PhysicsSpaces, QueriesSeeMovesAtOnceAndStayInTheirOwnSpace) {
    const Ref<SceneObject> other = Spawn("PhysicsSpace: {}");
    const Ref<SceneObject> ship = Spawn("children: {Hull: {SphereCollider: {Radius: 5, IsTrigger: true}}}", sector);
    ship->SetPosition({100, 0, 0});
    sector->SetPosition({0, 0, 1000});
    EXPECT_TRUE(space->CheckSphere({110, 0, 1000}, 6, All));
    EXPECT_FALSE(space->CheckSphere({110, 0, 1000}, 4, All));
    EXPECT_FALSE(space->CheckSphere({110, 0, 1000}, 6, All, Triggers::Ignore));
    EXPECT_FALSE(space->CheckSphere({110, 0, 1000}, 6, LayerMask::Of(Layers::Named("Ship"))));

    ship->SetParent(other);
    EXPECT_FALSE(space->CheckSphere({110, 0, 1000}, 6, All));
    EXPECT_TRUE(other->GetComponent<PhysicsSpace>()->CheckSphere({110, 0, 1000}, 6, All));
}

TEST_F(PhysicsSpaces, OverlapsComeInOrderOfCreationFollowLayersAndForgetTagsOnRejoining) {
    const int ship = Layers::Named("Ship");
    std::vector<Ref<SceneObject>> balls;
    for (int i = 0; i < 200; ++i) {
        balls.push_back(Spawn("{SphereCollider: {Radius: 1}}", sector));
        balls.back()->SetPosition({static_cast<float>((i * 37) % 200), 0, 0});  // the tree's order is not theirs
    }
    const auto found = [&](LayerMask mask, int maxHits = PhysicsSpace::MaxHits) {
        std::vector<ColliderOverlap> overlaps;
        space->OverlapSphere({100, 0, 0}, 50, mask, Triggers::Include, overlaps, maxHits);
        const std::vector<Ref<Collider>> colliders =
            space->OverlapSphere({100, 0, 0}, 50, mask, Triggers::Include, maxHits);
        EXPECT_EQ(overlaps.size(), colliders.size());
        std::vector<const SceneObject*> objects;
        for (size_t i = 0; i < overlaps.size() && i < colliders.size(); ++i) {
            EXPECT_EQ(overlaps[i].GetOwner(), colliders[i].Get());
            EXPECT_EQ(overlaps[i].Order, colliders[i].GetInstanceId());
            objects.push_back(overlaps[i].GetObject());
        }
        return objects;
    };
    const std::vector<const SceneObject*> all = found(All);
    ASSERT_EQ(all.size(), 103u);  // 49 to 151, touching at both ends
    EXPECT_TRUE(std::ranges::is_sorted(all, {}, [](const SceneObject* object) { return object->GetInstanceId(); }));
    EXPECT_EQ(found(All, 10), std::vector(all.begin(), all.begin() + 10));

    // A layer's change moves the collider to that layer's tree, even for a collider on the space's own object.
    const Ref<SceneObject> inside = balls[100];  // at x = 100
    inside->SetLayer(ship);
    const Ref<SphereCollider> own = sector->AddComponent<SphereCollider>();
    own->SetRadius(1);
    own->SetCentre({100, 0, 0});
    sector->SetLayer(ship);
    EXPECT_EQ(found(LayerMask::Of(ship)), (std::vector<const SceneObject*>{inside.Get(), sector.Get()}));
    EXPECT_EQ(found(All).size(), 104u);
    EXPECT_EQ(found(~LayerMask::Of(ship)).size(), 102u);  // every tree but the ship's
    EXPECT_EQ(found(LayerMask::Of(ship) | LayerMask::Of(balls[0]->GetLayer())).size(), 104u);
    EXPECT_TRUE(found(~(LayerMask::Of(ship) | LayerMask::Of(balls[0]->GetLayer()))).empty());

    // A tag stays with its collider until the collider leaves its space.
    std::vector<ColliderOverlap> overlaps;
    space->OverlapSphere({100, 0, 0}, 0.5f, LayerMask::Of(ship), Triggers::Include, overlaps);
    ASSERT_EQ(overlaps.size(), 2u);
    EXPECT_FALSE(overlaps[0].GetTag());
    overlaps[0].GetTag() = inside;
    space->OverlapSphere({100, 0, 0}, 0.5f, LayerMask::Of(ship), Triggers::Include, overlaps);
    EXPECT_EQ(overlaps[0].GetTag(), inside);
    EXPECT_FALSE(overlaps[1].GetTag());
    inside->SetActive(false);  // it leaves, and joins again
    inside->SetActive(true);
    space->OverlapSphere({100, 0, 0}, 0.5f, LayerMask::Of(ship), Triggers::Include, overlaps);
    ASSERT_EQ(overlaps.size(), 2u);
    EXPECT_FALSE(overlaps[0].GetTag());
}

// What a space holds of a layer follows every join, change of layer, move to another space and leave at once, as its
// queries do.
TEST_F(PhysicsSpaces, ASpaceHoldsALayerWhileAColliderOfItIsThere) {
    const LayerMask ship = LayerMask::Of(Layers::Named("Ship"));
    const Ref<SceneObject> other = Spawn("PhysicsSpace: {}");
    const Ref<PhysicsSpace> otherSpace = other->GetComponent<PhysicsSpace>();
    EXPECT_FALSE(space->HoldsAnyOf(All));

    const Ref<SceneObject> ball = Spawn("{layer: Ship, SphereCollider: {Radius: 5}}", sector);
    EXPECT_TRUE(space->HoldsAnyOf(ship));
    EXPECT_FALSE(space->HoldsAnyOf(~ship));
    ball->SetLayer(Layers::Named("Default"));
    EXPECT_FALSE(space->HoldsAnyOf(ship));
    EXPECT_TRUE(space->HoldsAnyOf(~ship));

    ball->SetParent(other);
    EXPECT_FALSE(space->HoldsAnyOf(All));
    EXPECT_TRUE(otherSpace->HoldsAnyOf(~ship));
    ball->SetActive(false);
    EXPECT_FALSE(otherSpace->HoldsAnyOf(All));
    ball->SetActive(true);
    EXPECT_TRUE(otherSpace->HoldsAnyOf(All));
}

// Between two queries a collider moves, leaves for another space and moves there, and another joins in its place and
// moves: each space finds each where it last went, and nowhere else.
TEST_F(PhysicsSpaces, QueriesFindCollidersWhereTheyWentWhateverLeftOrJoinedInBetween) {
    const Ref<SceneObject> other = Spawn("PhysicsSpace: {}");
    const Ref<PhysicsSpace> otherSpace = other->GetComponent<PhysicsSpace>();
    const Ref<SceneObject> a = Spawn("{SphereCollider: {Radius: 1}}", sector);
    const auto at = [](const PhysicsSpace& in, float x) { return in.OverlapSphere({x, 0, 0}, 2, All).size(); };
    EXPECT_EQ(at(*space, 0), 1u);

    a->SetPosition({50, 0, 0});
    a->SetParent(other);
    a->SetPosition({60, 0, 0});
    const Ref<SceneObject> b = Spawn("{SphereCollider: {Radius: 1}}", sector);
    b->SetPosition({300, 0, 0});
    EXPECT_EQ(at(*space, 0) + at(*space, 50) + at(*space, 60), 0u);
    EXPECT_EQ(at(*space, 300), 1u);
    EXPECT_EQ(at(*otherSpace, 60), 1u);
    EXPECT_EQ(at(*otherSpace, 50) + at(*otherSpace, 300), 0u);

    a->SetParent(sector);
    a->SetPosition({70, 0, 0});
    b->SetPosition({80, 0, 0});
    EXPECT_EQ(at(*space, 70) + at(*space, 80), 2u);
    EXPECT_EQ(at(*space, 300) + at(*otherSpace, 60), 0u);
}

// Many moves between two queries, more than the world keeps beside its count and more than its first room for the
// others, are all caught up with, again after the list has grown.
TEST_F(PhysicsSpaces, QueriesFindEveryColliderOfManyMovedSinceTheLast) {
    std::vector<Ref<SceneObject>> spheres;
    for (int i = 0; i < 40; ++i) spheres.push_back(Spawn("{SphereCollider: {Radius: 1}}", sector));
    const auto foundAt = [&](float x) { return space->OverlapSphere({x, 0, 0}, 2, All).size(); };
    for (const int round : {1, 2}) {
        for (int i = 0; i < std::ssize(spheres); ++i) spheres[i]->SetPosition({100.f * round + 10.f * i, 0, 0});
        for (int i = 0; i < std::ssize(spheres); ++i) EXPECT_EQ(foundAt(100.f * round + 10.f * i), 1u) << round << i;
        EXPECT_EQ(foundAt(0), 0u);
    }
}

// A query of one layer leaves the moves on others to the next query of theirs, yet sees every collider of its own
// where it went, also one that came to its layer, or left it, after it had moved.
TEST_F(PhysicsSpaces, AQueryOfOneLayerSeesItsMovesWhateverWaitsOnOthers) {
    const int ship = Layers::Named("Ship"), other = Layers::Named("Default");
    const LayerMask ships = LayerMask::Of(ship), others = LayerMask::Of(other);
    const Ref<SceneObject> cloud = Spawn("{SphereCollider: {Radius: 50, IsTrigger: true}}", sector);
    cloud->SetLayer(other);
    const Ref<SceneObject> a = Spawn("{layer: Ship, SphereCollider: {Radius: 1}}", sector);
    const Ref<SceneObject> b = Spawn("{layer: Ship, SphereCollider: {Radius: 1}}", sector);
    const auto at = [&](LayerMask mask, float x) { return space->OverlapSphere({x, 0, 0}, 2, mask).size(); };
    ASSERT_EQ(at(ships, 0), 2u);

    for (int step = 1; step <= 3; ++step) {
        a->SetPosition({100.f * step, 0, 0});
        EXPECT_EQ(at(others, 0), 1u);  // the cloud alone, the ship's move still to be placed
        EXPECT_EQ(at(others, 100.f * step), 0u);
    }
    EXPECT_EQ(at(ships, 300), 1u);
    EXPECT_EQ(at(ships, 0), 1u);

    // Moved, then put on the other layer: the query of that layer places it.
    b->SetPosition({500, 0, 0});
    b->SetLayer(other);
    EXPECT_EQ(at(others, 500), 1u);
    EXPECT_EQ(at(ships, 500), 0u);
    // Moved, then put back: the query of the layer it left no longer finds it there.
    b->SetPosition({600, 0, 0});
    b->SetLayer(ship);
    EXPECT_EQ(at(others, 500) + at(others, 600), 0u);
    EXPECT_TRUE(space->HoldsAnyOf(ships));
    EXPECT_EQ(at(ships, 600), 1u);

    // A cloud that moves is seen where it went by the query of its layer.
    a->SetPosition({1000, 0, 0});
    cloud->SetPosition({1000, 0, 0});
    EXPECT_EQ(at(others, 0), 0u);
    EXPECT_EQ(at(others, 1000), 1u);
    EXPECT_EQ(at(ships, 1000), 1u);
}

// A sphere finds every collider that reaches into it, among balls and turned boxes spread through a volume, and no
// other.
TEST_F(PhysicsSpaces, ASphereFindsWhatReachesIntoItAndNothingElse) {
    RandomGenerator random(3);
    const std::vector<Ref<Collider>> colliders = ScatterBallsAndBoxes(random, 400, 80, 80);
    for (int query = 0; query < 50; ++query) {
        const float x = random.NextFloat(-40, 40);
        const float y = random.NextFloat(-40, 40);
        const Vector3 centre(x, y, random.NextFloat(-40, 40));
        const float radius = random.NextFloat(1, 30);
        std::vector<Ref<Collider>> expected;
        for (const Ref<Collider>& collider : colliders)
            if (Length(collider->ClosestPoint(centre) - centre) <= radius) expected.push_back(collider);
        EXPECT_EQ(space->OverlapSphere(centre, radius, All), expected) << "query " << query;
    }
}

// A body asks whether a sphere about it could find anything but its own collider before it asks what touches it. The
// answer may be yes where the query then finds no more, but never no where the query would: among balls and turned
// boxes crowded in a volume, about each of them at several reaches, and about a lone ball as another comes and goes.
TEST_F(PhysicsSpaces, ASphereMayFindMoreThanItsOwnColliderWhereverItsQueryWould) {
    RandomGenerator random(5);
    const std::vector<Ref<Collider>> colliders = ScatterBallsAndBoxes(random, 150, 120, 40);
    int lone = 0, crowded = 0;
    for (const Ref<Collider>& own : colliders) {
        for (const float reach : {1.f, 3.f, 8.f}) {
            const Vector3 centre = own->GetObject().GetPosition();
            const std::vector<Ref<Collider>> found = space->OverlapSphere(centre, reach, All, Triggers::Ignore);
            const bool more = std::ranges::any_of(found, [&](const Ref<Collider>& other) { return other != own; });
            const bool may = space->MayFindBesides(centre, reach, All, *own);
            EXPECT_TRUE(may || !more) << own->GetObject().GetName() << " at " << reach;
            ++(may ? crowded : lone);
        }
    }
    EXPECT_GT(lone, 100) << "a sphere that reaches no other box finds its own collider at most";
    EXPECT_GT(crowded, 50);

    const LayerMask ships = LayerMask::Of(Layers::Named("Ship"));
    const auto spawnShip = [&](float x) {
        return Spawn("{layer: Ship, position: [" + std::to_string(x) + ", 0, 0], SphereCollider: {Radius: 5}}", sector);
    };
    const Collider& ball = *spawnShip(500)->GetComponent<Collider>();
    EXPECT_FALSE(space->MayFindBesides({500, 0, 0}, 6, All, ball));
    const Ref<SceneObject> other = spawnShip(530);
    EXPECT_FALSE(space->MayFindBesides({500, 0, 0}, 6, All, ball));
    other->SetPosition({511, 0, 0});  // seen at once, with no step between
    EXPECT_TRUE(space->MayFindBesides({500, 0, 0}, 6, All, ball));
    EXPECT_TRUE(space->MayFindBesides({500, 0, 0}, 6, ships, ball));
    EXPECT_FALSE(space->MayFindBesides({500, 0, 0}, 6, ~ships, ball));
    EXPECT_TRUE(space->MayFindBesides({500, 0, 0}, 6, ships, *other->GetComponent<Collider>()));
    other->SetPosition({530, 0, 0});
    EXPECT_FALSE(space->MayFindBesides({500, 0, 0}, 6, All, ball));

    // About the ball wherever the space lies in the world, moved, turned or scaled, or below another object moved:
    // the space then works out where the centre lies in it (a radius is taken as it is given).
    const Ref<SceneObject> universe = Spawn("{}");
    sector->SetParent(universe, Keep::LocalPose);
    struct Placing {
        Vector3 position, angles;
        float scale;
        Vector3 universePosition;
    };
    const Placing placings[] = {
        {{0, 0, 1000}, {}, 1, {}}, {{}, {0, 90, 0}, 1, {}}, {{}, {}, 2, {}}, {{}, {}, 1, {-3000, 0, 0}}};
    for (const Placing& placing : placings) {
        sector->SetLocalPosition(placing.position);
        sector->SetLocalEulerAngles(placing.angles);
        sector->SetLocalScale(Vector3(placing.scale));
        universe->SetLocalPosition(placing.universePosition);
        const Vector3 centre = ball.GetObject().GetPosition();
        other->SetLocalPosition({511, 0, 0});
        EXPECT_TRUE(space->MayFindBesides(centre, 6, ships, ball)) << "placing " << &placing - placings;
        other->SetLocalPosition({530, 0, 0});
        EXPECT_FALSE(space->MayFindBesides(centre, 6, ships, ball)) << "placing " << &placing - placings;
    }
}

// A wide sphere takes what lies well inside it as touching by the trees' boxes alone, and tests only the rest by
// their shapes. It must find just what the shape tests would: a trigger well inside is passed over when triggers are
// ignored, a collider whose box reaches in but whose shape does not is left out, and one whose shape is not finite,
// which the trees hold as a box at the origin, is never found.
TEST_F(PhysicsSpaces, AWideSphereFindsWhatTheShapesTouchWhateverItSettlesByBoxes) {
    const Ref<SceneObject> solid = Spawn("{SphereCollider: {Radius: 5}}", sector);
    const Ref<SceneObject> trigger = Spawn("{SphereCollider: {Radius: 5, IsTrigger: true}}", sector);
    const Ref<SceneObject> rim = Spawn("{BoxCollider: {Size: [10, 10, 10]}}", sector);
    const Ref<SceneObject> corner = Spawn("{SphereCollider: {Radius: 5}}", sector);
    solid->SetPosition({10, 0, 0});
    trigger->SetPosition({-10, 0, 0});
    rim->SetPosition({0, 0, 1003});      // its near face 2 inside the sphere, its far corners well outside
    corner->SetPosition({750, 750, 0});  // 1,055 from the centre: its box meets the sphere's, it does not
    // Its nearest edge, on the diagonal 1,000.0005 from the centre, just outside the sphere but within the touching
    // gap; placed where it is made, so that the tree holds its box as it is, and reaching out of the sphere's box.
    const Ref<SceneObject> graze =
        Spawn("{position: [-712.1071, 907.1071, 0], BoxCollider: {Size: [10, 400, 10]}}", sector);
    const auto found = [&](Triggers triggers) {
        std::vector<Ref<SceneObject>> objects;
        for (const Ref<Collider>& collider : space->OverlapSphere({}, 1000, All, triggers))
            objects.push_back(collider->GetObject());
        return objects;
    };
    using Objects = std::vector<Ref<SceneObject>>;
    EXPECT_EQ(found(Triggers::Include), (Objects{solid, trigger, rim, graze}));
    EXPECT_EQ(found(Triggers::Ignore), (Objects{solid, rim, graze}));

    const Ref<SceneObject> lost = Spawn("{SphereCollider: {Radius: 5}}", sector);
    lost->SetPosition({std::nanf(""), 0, 0});
    EXPECT_EQ(found(Triggers::Include), (Objects{solid, trigger, rim, graze}));
    lost->SetPosition({0, 20, 0});
    EXPECT_EQ(found(Triggers::Include), (Objects{solid, trigger, rim, graze, lost}));
}

// A collider in a space keeps its shape at a scale of one from one placing to the next: every change of its size, of
// its object's scale and of its kind's fields while it was out of the space must still reach the queries.
TEST_F(PhysicsSpaces, QueriesSeeEveryChangeOfAShapeAndOfItsScale) {
    const Ref<SceneObject> ball = Spawn("{position: [20, 0, 0], SphereCollider: {Radius: 5}}", sector);
    const Ref<SceneObject> crate = Spawn("{position: [0, 0, -20], BoxCollider: {Size: [2, 2, 2]}}", sector);
    const Ref<SphereCollider> sphere = ball->GetComponent<SphereCollider>();
    const Ref<BoxCollider> box = crate->GetComponent<BoxCollider>();
    const auto finds = [&](const Ref<SceneObject>& object, float radius) {
        for (const Ref<Collider>& collider : space->OverlapSphere({}, radius, All))
            if (collider->GetObject() == object) return true;
        return false;
    };
    struct Case {
        std::function<void()> change;
        float ballReach, crateReach;  // how far from the centre each begins after the change
    };
    const std::vector<Case> cases{
        {[] {}, 15, 19},
        {[&] { sphere->SetRadius(8); }, 12, 19},
        {[&] { ball->SetLocalScale({1, 2, 1}); }, 4, 19},  // a sphere grows with its object's largest axis
        {[&] { ball->SetLocalScale({1, 1, 1}); }, 12, 19},
        {[&] { box->SetSize({2, 2, 10}); }, 12, 15},
        {[&] { crate->SetLocalScale({1, 1, 0.5f}); }, 12, 17.5f},
        {[&] { crate->SetLocalScale({1, 1, 1}); }, 12, 15},
        {[&] {
             sphere->SetEnabled(false);
             sphere->SetRadius(3);
             sphere->SetEnabled(true);
         },
         17, 15},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].change();
        EXPECT_FALSE(finds(ball, cases[i].ballReach - 0.1f)) << "change " << i;
        EXPECT_TRUE(finds(ball, cases[i].ballReach + 0.1f)) << "change " << i;
        EXPECT_FALSE(finds(crate, cases[i].crateReach - 0.1f)) << "change " << i;
        EXPECT_TRUE(finds(crate, cases[i].crateReach + 0.1f)) << "change " << i;
    }
}

TEST_F(PhysicsSpaces, CastsFindTheNearestSurfaceAndPassOverWhatTheyStartIn) {
    Spawn("SphereCollider: {Radius: 5}", sector);
    Spawn("{position: [0, 0, 50], rotation: [0, 45, 0], BoxCollider: {Size: 10}}", sector);
    Spawn("{position: [0, 0, 90], SphereCollider: {Radius: 5}}", sector);
    const Ray ahead({}, Axis::Forward);
    EXPECT_NEAR(space->SphereCast(ahead, 2, 200, All).value().Distance, 48 - 5 * std::sqrt(2.f), 0.01f);
    EXPECT_NEAR(space->SphereCastAll(ahead, 0, 200, All).at(1).Point.z, 85, 0.01f);
    EXPECT_FALSE(space->Raycast(ahead, 40, All));
    EXPECT_FALSE(space->Raycast({{8, 0, 0}, Axis::Forward}, 200, All));

    // Of two met as near, the one made first, whichever side it lies on; a cast gives the first of every cast's hits.
    const Ref<SceneObject> right = Spawn("{position: [12, 0, 150], SphereCollider: {Radius: 5}}", sector);
    const Ref<SceneObject> left = Spawn("{position: [-12, 0, 150], SphereCollider: {Radius: 5}}", sector);
    for (const float x : {0.f, 0.5f, -0.5f}) {
        SCOPED_TRACE(Format("cast {0} m aside", x));
        const Ray beyond({x, 0, 100}, Axis::Forward);
        const std::vector<RaycastHit> all = space->SphereCastAll(beyond, 8, 100, All);
        ASSERT_EQ(all.size(), 2u);
        const Ref<SceneObject> nearest = x > 0 ? right : x < 0 ? left : right;
        EXPECT_EQ(Ref(space->SphereCast(beyond, 8, 100, All).value().collider->GetObject()), nearest);
        EXPECT_EQ(Ref(all.front().collider->GetObject()), nearest);
    }
}

TEST_F(PhysicsSpaces, BodiesPassThroughTriggersAndShareMomentumWhenTheyCollide) {
    const Ref<Rigidbody> runner = SpawnBall("Rigidbody: {}, HookRecorder: {}");
    const Ref<Rigidbody> sitter = SpawnBall("Rigidbody: {}, position: [0, 0, 60]");
    Spawn("{layer: Ship, position: [0, 0, 20], BoxCollider: {IsTrigger: true}}", sector);
    runner->SetVelocity({0, 0, 40});
    StepFrames();
    HookRecorder::Lines.clear();
    StepSeconds(3);

    EXPECT_THAT(HookRecorder::Lines, testing::ElementsAre("Spawned entered", "Spawned left", "Spawned collided"));
    EXPECT_NEAR(runner->GetVelocity().z + sitter->GetVelocity().z, 40, 0.01f);
    EXPECT_GE(sitter->GetObject().GetPosition().z - runner->GetObject().GetPosition().z, 9.9f);
}

TEST_F(PhysicsSpaces, AJointTowsUntilItIsOverloaded) {
    const Ref<Rigidbody> load = SpawnBall("Rigidbody: {}, position: [0, 0, -20]");
    const Ref<Rigidbody> tug = SpawnBall("Rigidbody: {}, Joint: {MaxDistance: 20, BreakForce: 1000}");
    tug->GetComponent<Joint>()->ConnectedBody = load;
    tug->SetVelocity({0, 0, 10});
    StepSeconds(1);
    EXPECT_GT(load->GetVelocity().z, 4.9f);
    tug->SetVelocity({0, 0, 500});
    StepSeconds(1);
    EXPECT_FALSE(tug->GetComponent<Joint>());
}

TEST_F(PhysicsSpaces, AColliderThatBecomesATriggerIsEnteredByTheBodiesInsideIt) {
    SpawnBall("Rigidbody: {IsKinematic: true}, HookRecorder: {}");
    const Ref<SceneObject> zone = Spawn("{layer: Ship, BoxCollider: {Size: [40, 40, 40]}}", sector);
    const Ref<Collider> zoneCollider = zone->GetComponent<Collider>();
    StepSeconds(0.1f);
    HookRecorder::Lines.clear();

    // The only trigger of the space appears, and goes, by its flag alone, with nothing moved.
    zoneCollider->SetTrigger(true);
    StepSeconds(0.1f);
    EXPECT_THAT(HookRecorder::Lines, testing::ElementsAre("Spawned entered"));
    zoneCollider->SetTrigger(false);
    StepSeconds(0.1f);
    EXPECT_THAT(HookRecorder::Lines, testing::ElementsAre("Spawned entered", "Spawned left"));
}

// Bullet must be handed the same bodies, in the same order, with equal shapes, whatever the solver solved before.
TEST_F(PhysicsSpaces, AContactSolvesBitForBitAsAFreshSolverWouldAfterOtherContacts) {
    const Ref<SceneObject> ship = Spawn(R"(
layer: Ship
rotation: [0, 0, 20]
Rigidbody: {Mass: 30}
BoxCollider: {Size: [4, 2, 10]}
children:
  Nose: {layer: Ship, position: [0, 0, 6], SphereCollider: {Radius: 2}}
  Wing: {layer: Ship, position: [2.5, 0, 0], CapsuleCollider: {Radius: 1, Length: 6}})",
                                        sector);
    const Ref<SceneObject> ball =
        Spawn("{layer: Ship, position: [0, 0, 9], SphereCollider: {Radius: 2.5}, Rigidbody: {}}", sector);
    const Ref<SceneObject> tug = Spawn(
        "{layer: Ship, position: [4.5, 0.5, 0], rotation: [0, 0, 40], CapsuleCollider: {Radius: 1.5, Length: 5}, "
        "Rigidbody: {Mass: 4}}",
        sector);
    const Ref<SceneObject> dock = Spawn(
        "{layer: Ship, position: [-3, 0, 0], BoxCollider: {Size: [3, 3, 3]}, Rigidbody: {IsKinematic: true}}", sector);
    const Ref<SceneObject> rock = Spawn("{layer: Ship, position: [0, 0, 12.5], SphereCollider: {Radius: 2}}", sector);
    const std::vector<std::pair<Ref<SceneObject>, Vector3>> moving = {
        {ship, {0.5f, 0, 3}}, {ball, {0, 0.2f, -4}}, {tug, {-2, 0, 0.5f}}};
    space->HoldsAnyOf(All);  // places the colliders, as a step would

    struct Outcome {
        std::vector<std::array<uint32_t, 3>> Bits;
        size_t Contacts = 0;
        bool operator==(const Outcome&) const = default;
    };
    const auto bits = [](Vector3 v) {
        return std::array{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y), std::bit_cast<uint32_t>(v.z)};
    };
    const auto solve = [&](ContactSolver& solver, const std::vector<Ref<SceneObject>>& objects) {
        for (const auto& [object, velocity] : moving) {
            object->GetComponent<Rigidbody>()->SetVelocity(velocity);
            object->GetComponent<Rigidbody>()->SetAngularVelocity({0.1f, -0.2f, 0.05f});
        }
        std::vector<Ref<Collider>> colliders;
        for (const Ref<SceneObject>& object : objects)
            for (const Ref<Collider>& collider : object->GetComponentsInChildren<Collider>())
                colliders.push_back(collider);
        std::ranges::sort(colliders);
        ContactSolver::Result result;
        solver.Solve(*colliders.front()->GetWorld(), colliders, result);

        Outcome outcome{.Contacts = result.Contacts.size()};
        for (const auto& [object, velocity] : moving) {
            outcome.Bits.push_back(bits(object->GetComponent<Rigidbody>()->GetVelocity()));
            outcome.Bits.push_back(bits(object->GetComponent<Rigidbody>()->GetAngularVelocity()));
        }
        for (const auto& [body, displacement] : result.Displacements) outcome.Bits.push_back(bits(displacement));
        for (const auto& [collider, seen] : result.Contacts) {
            outcome.Bits.push_back({collider->GetInstanceId(), seen.Other->GetInstanceId(), 0});
            for (const Vector3 v : {seen.Point, seen.Normal, seen.RelativeVelocity, seen.Impulse})
                outcome.Bits.push_back(bits(v));
        }
        return outcome;
    };

    // Larger and smaller sets in turn, so that kept participants and shapes are taken by other bodies, or by the same.
    const std::vector<std::vector<Ref<SceneObject>>> steps = {
        {ship, ball, tug, dock, rock}, {ball, rock}, {ship, ball}, {dock, ship},
        {ship, ball, tug, dock, rock}, {ship, ball}, {ship, ball}, {rock, ship, tug}};
    ContactSolver seasoned;
    for (const auto& objects : steps) {
        ContactSolver fresh;
        const Outcome expected = solve(fresh, objects);
        EXPECT_GT(expected.Contacts, 0u) << objects.size() << " objects";
        EXPECT_TRUE(solve(seasoned, objects) == expected) << objects.size() << " objects";
    }
}

TEST(PairSort, SortsPairsOfRefsAsComparingThemWouldWhateverTheirIdsSpan) {
    struct Token : Object {};
    std::vector<std::unique_ptr<Token>> tokens;
    for (int i = 0; i < 700; ++i) {
        tokens.push_back(std::make_unique<Token>());
        // Objects that come and go between them spread the ids over three bytes, and leave the highest one shared.
        for (int gone = Random::Range(0, 300); gone > 0; --gone) Token();
    }
    for (const size_t count : {size_t{40}, size_t{6000}}) {
        std::vector<std::pair<Ref<Token>, Ref<Token>>> pairs;
        for (size_t i = 0; i < count; ++i) {
            Ref<Token> a = tokens[Random::Range(0, 700)].get(), b = tokens[Random::Range(0, 700)].get();
            pairs.emplace_back(a, b);
            if (i % 5 == 0) pairs.emplace_back(a, b);  // the same pair found twice
        }
        auto expected = pairs;
        std::ranges::sort(expected);
        SortByInstanceIds(pairs);
        EXPECT_EQ(pairs, expected) << count << " pairs";
    }
}
