/*
 * Tests that a watch hands back the token of each watched object that moved since the last take,
 * and that taking empties the list. A move of an ancestor brings back every living watched object,
 * and a change of parent is followed. The second test lets the watch die before the objects it
 * watched.
 */
#include <algorithm>
#include <vector>

#include "Support/SceneTest.h"
#include "bench/MoveWatch.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class MoveWatches : public SceneTest {
protected:
    std::vector<int> TakeMoved() {
        std::vector<int> moved;
        watch.TakeMoved([&](int token) { moved.push_back(token); });
        return moved;
    }

    MoveWatch<int> watch;
};

// Two fleets in one sector and one in another, as the universe benchmark's observer watches them.
TEST_F(MoveWatches, OnlyTheObjectsThatMovedComeBackAndAMoveOfASectorBringsThemAll) {
    const Ref<SceneObject> sector = SceneObject::Create("Sector");
    const Ref<SceneObject> other = SceneObject::Create("Other sector");
    const Ref<SceneObject> a = SceneObject::Create("A", sector), b = SceneObject::Create("B", sector),
                           c = SceneObject::Create("C", other);
    watch.Watch(*a, 1);
    watch.Watch(*b, 2);
    watch.Watch(*c, 3);
    EXPECT_THAT(TakeMoved(), IsEmpty());

    a->SetLocalPosition({5, 0, 0});
    a->SetLocalPosition({6, 0, 0});
    // A turn without a shift counts as a move too.
    c->SetLocalRotation(Quaternion(0, 0, 1, 0));
    EXPECT_THAT(TakeMoved(), UnorderedElementsAre(1, 3)) << "each moved object once";
    EXPECT_THAT(TakeMoved(), IsEmpty()) << "asked again with nothing moved";

    b->SetLocalPosition(b->GetLocalPosition());
    EXPECT_THAT(TakeMoved(), IsEmpty()) << "set to where it already was";

    // Only C lies in this sector, yet all three tokens come back.
    other->SetPosition({100, 0, 0});
    EXPECT_THAT(TakeMoved(), UnorderedElementsAre(1, 2, 3)) << "an ancestor moved";

    // A hop to another sector is a move, and from then on that sector moving moves it too.
    b->SetParent(other, Keep::LocalPose);
    EXPECT_THAT(TakeMoved(), ElementsAre(2));
    const Ref<SceneObject> third = SceneObject::Create("Third sector");
    c->SetParent(third);
    EXPECT_THAT(TakeMoved(), ElementsAre(3));
    // This object became an ancestor only when C was moved under it, so the result shows that the
    // watch follows new parents.
    third->SetLocalScale({2, 2, 2});
    EXPECT_THAT(TakeMoved(), UnorderedElementsAre(1, 2, 3));

    // A dead object is not handed back, even when its ancestor moves.
    Destroy(a);
    StepFrames();
    // B and C have both left this sector by now, yet its move still brings them back.
    sector->SetPosition({0, 0, 50});
    EXPECT_THAT(TakeMoved(), UnorderedElementsAre(2, 3));
}

TEST_F(MoveWatches, AnObjectThatOutlivesTheWatchNoLongerCallsIt) {
    const Ref<SceneObject> sector = SceneObject::Create("Sector");
    const Ref<SceneObject> fleet = SceneObject::Create("Fleet", sector);
    {
        // Goes out of scope while both objects live on, with a move it never handed out.
        MoveWatch<int> shortLived;
        shortLived.Watch(*fleet, 1);
        fleet->SetLocalPosition({1, 0, 0});
    }
    fleet->SetLocalPosition({2, 0, 0});
    sector->SetLocalPosition({3, 0, 0});
    fleet->SetParent({});
    // Local x of 2 under a sector at 3 gives 5, which the fleet keeps when its parent is cleared.
    EXPECT_EQ(fleet->GetPosition(), Vector3(5, 0, 0));
}
