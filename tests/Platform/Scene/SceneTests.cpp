/*
 * Steps scene objects through whole frames and checks which hooks, watchers and routines are
 * called, in what order, and when a Ref stops finding its object. Many tests make a row of
 * recorders, give them lambdas to run in their update, step the frames and compare the record with
 * an expected order. The recorder's lines are static and would carry over from one test to the
 * next, so the fixture empties them first.
 */
#include <limits>
#include <set>

#include "Platform/Scene/HookRecorder.h"
#include "Platform/Scene/Resting.h"
#include "Platform/Scene/Scenes.h"
#include "Support/SceneTest.h"

using testing::ElementsAre;

class SceneObjects : public SceneTest {
protected:
    static Ref<HookRecorder> Make(const std::string& name, Ref<SceneObject> parent = {}) {
        return SceneObject::Create(name, parent)->AddComponent<HookRecorder>();
    }
    // Taking the lines also empties them, so an expectation sees just the hooks run since the last
    // one.
    static std::vector<std::string> TakeLines() { return std::exchange(HookRecorder::Lines, {}); }

    void SetUp() override { TakeLines(); }
};

TEST_F(SceneObjects, HooksFollowActivityAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<SceneObject> root = Spawn("{active: false, children: {A: {HookRecorder: {}}}}");
    EXPECT_THAT(TakeLines(), ElementsAre());
    // Creation waits for the first activation and then runs within this call, before any frame is
    // stepped.
    root->SetActive(true);
    EXPECT_THAT(TakeLines(), ElementsAre("A created", "A enabled"));

    Destroy(root);
    // The second request adds nothing: the lines below hold one "disabled" and one "destroyed".
    // The object still lives through the coming frame, so "started" comes before them.
    Destroy(root);
    EXPECT_TRUE(root);
    StepFrames();
    EXPECT_THAT(TakeLines(), ElementsAre("A started", "A disabled", "A destroyed"));
    EXPECT_FALSE(root);
    EXPECT_THROW(root->GetName(), MissingReference);
}

TEST_F(SceneObjects, AnObjectCanDieInsideItsOwnEvent) {
    const Ref<HookRecorder> doomed = Make("Doomed");
    const Ref<SceneObject> body = &doomed->GetObject();
    const Ref<HookRecorder> limb = Make("Limb", body);
    Event<int> event;
    int calls = 0;
    // Both subscriptions belong to the doomed component. The first to be called destroys it, so
    // the second must be skipped, which leaves calls at 1.
    for (int i = 0; i < 2; ++i)
        event.Subscribe(*doomed, [&, &self = *doomed](int) {
            // The handler keeps a plain reference, because following the Ref after this call would
            // throw. The write below it needs the component's memory to last until the handler is
            // done.
            DestroyImmediate(self.GetObject());
            self.Charge = static_cast<float>(++calls);
        });
    doomed->Updated = [&] { event.Raise(1); };
    StepFrames(2);

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(body);
    EXPECT_FALSE(limb);
    // Even if the newcomer takes over the slot, the old Ref must neither equal it nor come alive
    // again.
    EXPECT_NE(Make("Heir of its slot"), doomed);
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(body);
}

TEST_F(SceneObjects, UnloadingRunsEveryHookWhileRefsStillWorkAndSparesKeptObjects) {
    Content::DefineTemplate("Scenes/TestEmpty", "{}");
    const Ref<HookRecorder> first = Make("First"), second = Make("Second"), kept = Make("Kept");
    Scenes::KeepAcrossScenes(kept->GetObject());
    bool sawFirst = false;
    // Looks at First from inside Second's destruction; this stays false if First's Ref has already
    // gone dead by then.
    second->Destroyed = [&] { sawFirst = static_cast<bool>(first); };

    const auto load = Scenes::LoadAsync("TestEmpty");
    EXPECT_FALSE(load->IsDone);
    StepFrames();
    EXPECT_TRUE(load->IsDone && sawFirst && kept && !first && !second);
}

TEST_F(SceneObjects, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    const ExpectedError error("Thrower (HookRecorder): Followed a missing or destroyed SceneObject");
    bool reached = false;
    // Following an empty Ref throws inside the hook. Next is made later, so its update is reached
    // only if the exception stops at Thrower.
    Make("Thrower")->Updated = [] { Ref<SceneObject>()->GetName(); };
    Make("Next")->Updated = [&] { reached = true; };
    StepFrames();
    EXPECT_TRUE(reached);
}

TEST_F(SceneObjects, ReparentingKeepsTheWorldPose) {
    const Ref<SceneObject> parent = Spawn("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}");
    const Ref<SceneObject> child = Spawn("position: [14, 0, 0]");
    child->SetParent(parent);
    // The child stands 4 along the world's x from the parent. The parent's quarter turn about y
    // makes that its own z, and its scale of 2 halves it: (0, 0, 2).
    EXPECT_LT(Distance(child->GetLocalPosition(), {0, 0, 2}), 1e-4f);
    EXPECT_LT(Distance(child->GetForward(), Axis::Forward), 1e-4f);
    // The parent would become a descendant of its own child, so the call is refused.
    EXPECT_THROW(parent->SetParent(child), std::invalid_argument);
}

namespace {

// The watchers write to one shared list, which shows their order among each other and has to
// outlive them.
struct NamedWatcher final : PoseWatcher {
    NamedWatcher(std::string name, std::vector<std::string>& told) : Name(std::move(name)), Told(told) {}
    void OnPoseChanged() override { Told.push_back(Name); }
    void OnParentChanged() override { Told.push_back(Name + " parent"); }
    std::string Name;
    std::vector<std::string>& Told;
};

}  // namespace

TEST_F(SceneObjects, WatchersAreToldInTheOrderTheyCameWhicheverOfThemLeaves) {
    const Ref<SceneObject> object = SceneObject::Create("Watched");
    std::vector<std::string> told;
    NamedWatcher a("a", told), b("b", told), c("c", told);
    // Shifts the object by 1 along x, a real change each time, and returns a copy of what this one
    // move told.
    const auto move = [&] {
        told.clear();
        object->SetLocalPosition(object->GetLocalPosition() + Vector3{1, 0, 0});
        return told;
    };

    EXPECT_THAT(move(), ElementsAre());
    object->AddWatcher(a);
    object->AddWatcher(b);
    object->AddWatcher(c);
    EXPECT_THAT(move(), ElementsAre("a", "b", "c"));
    told.clear();
    object->SetLocalPosition(object->GetLocalPosition());
    object->SetLocalRotation(object->GetLocalRotation());
    EXPECT_THAT(told, ElementsAre()) << "a pose set to itself tells no one";

    object->RemoveWatcher(a);
    EXPECT_THAT(move(), ElementsAre("b", "c"));
    // Coming back puts a behind those that stayed, so once c has left the order is b, a.
    object->AddWatcher(a);
    object->RemoveWatcher(c);
    EXPECT_THAT(move(), ElementsAre("b", "a"));
    told.clear();
    object->SetParent(SceneObject::Create("Parent"));
    EXPECT_THAT(told, ElementsAre("b parent", "a parent"));
    object->RemoveWatcher(b);
    EXPECT_THAT(move(), ElementsAre("a"));
    object->RemoveWatcher(a);
    // Removing a watcher that is no longer there does nothing, and the emptied list takes a new
    // one below.
    object->RemoveWatcher(a);
    EXPECT_THAT(move(), ElementsAre());
    object->AddWatcher(c);
    EXPECT_THAT(move(), ElementsAre("c"));
}

namespace {

Routine CountInRealTime(int* stage) {
    ++*stage;
    co_await WaitRealSeconds{0.5f};
}

Routine CountStages(int* stage) {
    // The inner routine runs up to its own wait within StartRoutine, so stage is 1 before any
    // frame. The loop goes on only once that wait of half a second is over.
    co_await CountInRealTime(stage);
    for (;;) {
        ++*stage;
        co_await WaitSeconds{1};
    }
}

}  // namespace

TEST_F(SceneObjects, RoutinesWaitOnTheRightClockAndStopWithTheirObject) {
    const Ref<HookRecorder> owner = Make("Owner");
    int stage = 0;
    Time::SetScale(0);
    owner->StartRoutine(CountStages(&stage));
    EXPECT_EQ(stage, 1);
    // With the scale at 0 the real wait still ends, raising stage to 2, but the scaled wait of one
    // second after it makes no progress.
    StepSeconds(3);
    EXPECT_EQ(stage, 2);
    Time::SetScale(1);
    StepSeconds(1.1f);
    EXPECT_EQ(stage, 3);
    // Without this stop the loop would go on counting during the next three seconds.
    owner->GetObject().SetActive(false);
    StepSeconds(3);
    EXPECT_EQ(stage, 3);
}

// Writes down the frame's passes that call it.
class PassRecorder : public Component {
    COMPONENT(PassRecorder, Component)

public:
    std::string Calls;

protected:
    void OnPhysicsStep() override { Calls += "step "; }
    void OnUpdate() override { Calls += "update "; }
    void OnLateUpdate() override { Calls += "late "; }
};
DESCRIBE(PassRecorder) {}

TEST_F(SceneObjects, EachPassOfAFrameCallsItsOwnHook) {
    const Ref<PassRecorder> recorder = SceneObject::Create("Recorder")->AddComponent<PassRecorder>();
    // Frames of 1/60 s and steps of 0.02 s: none in the first frame, one in each of the next two.
    StepFrames(3);
    // The frames end at about 0.017, 0.033 and 0.05 s, and steps fall due at 0.02 and 0.04 s. A
    // step comes ahead of the update of its frame.
    EXPECT_EQ(recorder->Calls, "update late step update late step update late ");
}

TEST_F(SceneObjects, ARestingComponentIsPassedOverInItsPlaceUntilWokenOrEnabledAgain) {
    std::string calls;
    std::vector<Ref<HookRecorder>> row;
    for (int i = 0; i < 20; ++i) {
        row.push_back(Make(std::to_string(i)));
        row.back()->Updated = [&calls, i] { calls += std::to_string(i) + " "; };
    }
    const auto pass = [&] {
        calls.clear();
        StepFrames();
        return calls;
    };
    const auto rest = [&](int i, bool resting) { Resting::Set(*row[i], ComponentKind::Update, resting); };

    // One woken during a pass by a component before it is called in its place in that same pass.
    rest(1, true);
    rest(3, true);
    // This hook stays in place for the later passes too, where waking 3 again changes nothing.
    row[0]->Updated = [&] {
        calls += "0 ";
        rest(3, false);
    };
    EXPECT_EQ(pass(), "0 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 ");

    // Holes left by disabled components are closed, and resting still finds the right one afterwards.
    for (int i = 4; i < 16; ++i) row[i]->SetEnabled(false);
    EXPECT_EQ(pass(), "0 2 3 16 17 18 19 ");
    // With 4 to 15 gone, only 0, 1, 2, 3 and 16 are ahead of 17. A rest set by its old position
    // would silence another component or none.
    rest(17, true);
    EXPECT_EQ(pass(), "0 2 3 16 18 19 ");

    // Being enabled again wakes a resting one, which then waits at the back.
    row[1]->SetEnabled(false);
    row[1]->SetEnabled(true);
    row[5]->SetEnabled(true);
    // 17 still rests, and 1 comes before 5 because it was enabled first.
    EXPECT_EQ(pass(), "0 2 3 16 18 19 1 5 ");
}

TEST_F(SceneObjects, ALongListKeepsItsOrderAndItsRestsAcrossEveryStretchOfSixtyFour) {
    static constexpr int Count = 200;
    std::vector<int> calls;
    std::vector<Ref<HookRecorder>> row;
    std::set<int> resting, gone;
    for (int i = 0; i < Count; ++i) {
        row.push_back(Make(std::to_string(i)));
        row.back()->Updated = [&calls, i] { calls.push_back(i); };
    }
    // Keeps the set in step with the components, so that expected() can work out the order without
    // asking them.
    const auto rest = [&](int i, bool rests) {
        Resting::Set(*row[i], ComponentKind::Update, rests);
        if (rests)
            resting.insert(i);
        else
            resting.erase(i);
    };
    const auto pass = [&] {
        calls.clear();
        StepFrames();
        return calls;
    };
    // Gives the row in order of creation without those resting or gone, then the ones that wait at
    // the back.
    const auto expected = [&](std::vector<int> after = {}) {
        std::vector<int> order;
        for (int i = 0; i < Count; ++i)
            if (!resting.contains(i) && !gone.contains(i)) order.push_back(i);
        order.insert(order.end(), after.begin(), after.end());
        return order;
    };

    // The stretches begin at 0, 64, 128 and 192, so these lie mostly on both sides of a border,
    // where a wrong shift would show.
    for (const int i : {0, 1, 62, 63, 64, 65, 127, 128, 130, 191, 192, 199}) rest(i, true);
    // During the pass: one in a later stretch woken and one put to rest before they are reached, the last one's
    // neighbour woken after it was passed over, and a newcomer that waits at the back for the next pass.
    Ref<HookRecorder> newcomer;
    row[2]->Updated = [&] {
        calls.push_back(2);
        rest(130, false);
        rest(150, true);
        row[2]->Updated = [&calls] { calls.push_back(2); };
    };
    // By now 128 has been passed over, so waking it counts from the next pass on. The newcomer
    // records 200, a number that none of the row has.
    row[190]->Updated = [&] {
        calls.push_back(190);
        rest(128, false);
        newcomer = Make("Newcomer");
        newcomer->Updated = [&calls] { calls.push_back(Count); };
        row[190]->Updated = [&calls] { calls.push_back(190); };
    };
    const std::vector<int> first = pass();
    std::vector<int> woken = expected();
    // The set already counts 128 as awake, though it was woken too late for the first pass.
    std::erase(woken, 128);
    EXPECT_EQ(first, woken);
    EXPECT_EQ(pass(), expected({Count}));

    // Closing the holes moves every component after them, with its rest, across the stretches.
    for (int i = 3; i < 60; i += 2) {
        row[i]->SetEnabled(false);
        gone.insert(i);
    }
    // The 29 odd ones from 3 to 59 have left, so 64 moves to place 35, from the second stretch
    // into the first, and must still rest there.
    EXPECT_EQ(pass(), expected({Count}));
    // Changes rests after the move: 199, now at place 170, has gone from the fourth stretch to the
    // third.
    rest(66, true);
    rest(0, false);
    rest(199, false);
    EXPECT_EQ(pass(), expected({Count}));
}

TEST_F(SceneObjects, AComponentRestingUntilATimeIsCalledAgainOnTheFirstFrameThatReachesIt) {
    std::vector<std::pair<std::string, float>> calls;
    std::vector<Ref<HookRecorder>> row;
    for (int i = 0; i < 4; ++i) {
        row.push_back(Make(std::to_string(i)));
        row.back()->Updated = [&calls, i] { calls.emplace_back(std::to_string(i), Time::Now()); };
    }
    // Lets every recorder run once before the clock is read, so that the calls recorded later all
    // come after start.
    StepFrames();
    calls.clear();
    const float start = Time::Now();
    const auto until = [&](int i, float seconds) { Resting::Until(*row[i], ComponentKind::Update, start + seconds); };
    until(0, 0.5f);
    until(1, 0.25f);
    until(2, std::numeric_limits<float>::infinity());
    until(3, 1);
    // A time already reached, or none at all, is no rest.
    Resting::Until(*row[3], ComponentKind::Update, start);
    // Neither call lifts the rest until start + 1 set above: 3 records nothing up to the end of
    // the test.
    Resting::Until(*row[3], ComponentKind::Update, std::numeric_limits<float>::quiet_NaN());

    const auto callsOf = [&](const std::string& name) {
        std::vector<float> times;
        for (const auto& [who, when] : calls)
            if (who == name) times.push_back(when);
        return times;
    };
    StepSeconds(0.2f);
    EXPECT_TRUE(callsOf("0").empty());
    EXPECT_TRUE(callsOf("1").empty());
    // Woken early, it is called again in its place and keeps being called.
    Resting::Set(*row[0], ComponentKind::Update, false);
    row[3]->SetEnabled(false);
    StepSeconds(0.2f);
    // 0.2 s at 60 frames a second is 12 frames, so not one was missed, although its own time of
    // 0.5 s had not come.
    EXPECT_EQ(callsOf("0").size(), 12u);
    const std::vector<float> second = callsOf("1");
    ASSERT_FALSE(second.empty());
    EXPECT_GE(second.front(), start + 0.25f);
    // One frame earlier the time had not been reached, so no later frame than the first possible
    // one made the call.
    EXPECT_LT(second.front() - FrameSeconds, start + 0.25f);

    // One that rests for ever waits to be woken; one that went away before its time is left alone.
    Destroy(row[3]->GetObject());
    // Takes the clock past start + 1, the time that the destroyed 3 was resting until.
    StepSeconds(1);
    EXPECT_TRUE(callsOf("2").empty());
    EXPECT_TRUE(callsOf("3").empty());
    Resting::Set(*row[2], ComponentKind::Update, false);
    StepFrames();
    EXPECT_EQ(callsOf("2").size(), 1u);
}
