#include <memory>
#include <random>
#include <unordered_set>
#include <vector>

#include "Platform/Scene/Scenes.h"
#include "Support/SceneTest.h"

namespace {

struct PlainTarget : Object {};

// A small tree of classes for casts: one held after another base, so that its Object lies at an offset.
struct Talker {
    virtual ~Talker() = default;
    int words = 0;
};
struct Vessel : Object {};
struct Hauler : Vessel {};
struct Tug final : Hauler {};
struct Barge final : Vessel {};
struct Beacon final : Talker, Object {};
struct Relay : Talker, Hauler {};

}  // namespace

// A cast finds an object as its own class, as each class above it and as an interface it has, at the same address as
// the language's own cast gives, and as none of the other classes, final or not.
TEST(Refs, ACastFindsAnObjectAsEveryClassItIsAndAsNoOther) {
    Vessel vessel;
    Hauler hauler;
    Tug tug;
    Barge barge;
    Beacon beacon;
    Relay relay;
    PlainTarget plain;
    const std::vector<Object*> objects{&vessel, &hauler, &tug, &barge, &beacon, &relay, &plain};
    for (Object* object : objects) {
        SCOPED_TRACE(typeid(*object).name());
        const Ref<Object> ref = object;
        EXPECT_EQ(ref.As<Vessel>().Get(), dynamic_cast<Vessel*>(object));
        EXPECT_EQ(ref.As<Hauler>().Get(), dynamic_cast<Hauler*>(object));
        EXPECT_EQ(ref.As<const Hauler>().Get(), dynamic_cast<const Hauler*>(object));
        EXPECT_EQ(ref.As<Tug>().Get(), dynamic_cast<Tug*>(object));
        EXPECT_EQ(ref.As<Barge>().Get(), dynamic_cast<Barge*>(object));
        EXPECT_EQ(ref.As<Beacon>().Get(), dynamic_cast<Beacon*>(object));
        EXPECT_EQ(ref.As<Relay>().Get(), dynamic_cast<Relay*>(object));
        EXPECT_EQ(ref.As<Talker>().Get(), dynamic_cast<Talker*>(object));
        EXPECT_EQ(ref.As<PlainTarget>().Get(), dynamic_cast<PlainTarget*>(object));
        EXPECT_EQ(ref.Is<Hauler>(), dynamic_cast<Hauler*>(object) != nullptr);
        EXPECT_EQ(ref.Is<Tug>(), dynamic_cast<Tug*>(object) != nullptr);
    }
    EXPECT_EQ(Ref<Object>(&beacon).As<Beacon>().Get(), &beacon);
    EXPECT_EQ(Ref<Object>(&relay).As<Talker>().Get(), static_cast<Talker*>(&relay));
    EXPECT_EQ(Ref<Object>(&tug).As<Vessel>().Get(), static_cast<Vessel*>(&tug));
    EXPECT_EQ(Ref<Object>().As<Tug>().Get(), nullptr);
    EXPECT_FALSE(Ref<Object>().Is<Vessel>());
}

TEST(Refs, AStaleRefFindsNothingOnceItsSlotHoldsANewObject) {
    auto first = std::make_unique<PlainTarget>();
    const Ref<PlainTarget> stale = first.get();
    first.reset();
    const auto second = std::make_unique<PlainTarget>();  // takes the slot that the first gave back
    const Ref<PlainTarget> fresh = second.get();

    EXPECT_FALSE(stale);
    EXPECT_TRUE(stale.IsDestroyed());
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_THROW(stale->GetInstanceId(), MissingReference);
    EXPECT_FALSE(stale == second.get());
    EXPECT_EQ(fresh.Get(), second.get());
    EXPECT_NE(stale, fresh);
    EXPECT_LT(stale, fresh);  // in order of creation
    EXPECT_NE(std::hash<Ref<PlainTarget>>()(stale), std::hash<Ref<PlainTarget>>()(fresh));

    const Ref<PlainTarget> none;
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.IsDestroyed());
}

class RefsOverTheScene : public SceneTest {};

// Scene nodes and other objects take their slots from blocks of their own; made and released in any mix, every Ref
// must still find its own object and nothing else.
TEST_F(RefsOverTheScene, EveryRefFindsItsObjectWhateverTheMixOfKindsMadeAndReleased) {
    std::mt19937 random(7);
    struct Held {
        Ref<SceneObject> node;
        std::unique_ptr<PlainTarget> plain;
        Ref<PlainTarget> plainRef;
    };
    std::vector<Held> live;
    std::vector<AnyRef> gone;
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 700; ++i) {  // more than a block of each kind
            Held held;
            if (random() % 3 == 0) {
                held.plain = std::make_unique<PlainTarget>();
                held.plainRef = held.plain.get();
            } else {
                held.node = SceneObject::Create("Node");
            }
            live.push_back(std::move(held));
        }
        for (size_t i = 0; i < live.size();) {
            if (random() % 2 == 0) {
                ++i;
                continue;
            }
            if (live[i].plain) {
                gone.push_back(live[i].plainRef);
                live[i].plain.reset();
            } else {
                gone.push_back(live[i].node);
                DestroyImmediate(*live[i].node);
            }
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
        }

        std::unordered_set<const Object*> seen;
        for (const Held& held : live) {
            const Object* found = held.plain ? held.plainRef.Get() : static_cast<const Object*>(held.node.Get());
            const Object* expected = held.plain ? static_cast<const Object*>(held.plain.get()) : held.node.Get();
            ASSERT_EQ(found, expected);
            ASSERT_NE(found, nullptr);
            ASSERT_TRUE(seen.insert(found).second);
        }
        for (const AnyRef& ref : gone) ASSERT_TRUE(ref.IsDestroyed());
    }
}
