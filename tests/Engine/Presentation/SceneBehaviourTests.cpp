/*
 * Checks small scene behaviours on their own, without a game: the wormhole animation, a fading
 * light, timed destruction, the blending of stepped movement and the mesh of the shield ring. Most
 * tests set up one object, step time past a known moment and look at the object on both sides of
 * it.
 */
#include "Engine/Cameras/SteppedPose.h"
#include "Engine/FX/Behaviours/MoveGameObject.h"
#include "Engine/FX/ShieldRing.h"
#include "Engine/FX/WormholeAnimator.h"
#include "Platform/Rendering/Light.h"
#include "Platform/Rendering/Mesh.h"
#include "Support/SceneTest.h"

namespace {

using SceneBehaviourTest = SceneTest;

TEST_F(SceneBehaviourTest, TheWormholeAnimationEndsOnceWithTheClockStopped) {
    Time::SetScale(0);
    const Ref<WormholeAnimator> animator =
        Instantiate(*Content::Require<WormholeAnimator>("Prefabs/Presentation/WormholeAnimation"));
    int endings = 0;
    animator->AnimationFinished.Subscribe([&](WormholeAnimator&) { ++endings; });
    StepSeconds(1);
    EXPECT_EQ(endings, 0);
    // The animation runs on although the time scale is 0, and it must report its end once, between
    // one and three seconds.
    StepSeconds(2);
    EXPECT_EQ(endings, 1);
}

TEST_F(SceneBehaviourTest, ALightFadesFromItsFullStrengthEachTimeItIsEnabled) {
    const Ref<SceneObject> lamp =
        Spawn("{Light: {Intensity: 4}, LightIntensityFader: {Duration: 1, FaderOption: Deactivate}}");
    // The first round leaves the light dimmed. The second shows that fading starts again from 4,
    // since half of the one second must again give 2.
    for (int round = 0; round < 2; ++round) {
        lamp->SetActive(true);
        StepSeconds(0.5f);
        EXPECT_NEAR(lamp->GetComponent<Light>()->Intensity, 2, 0.1f);
        StepSeconds(0.6f);
        EXPECT_FALSE(lamp->IsActiveSelf());
    }
}

TEST_F(SceneBehaviourTest, TimedDestructionCanSpareTheChildren) {
    const Ref<SceneObject> parent =
        Spawn("{TimedDestruction: {Timeout: 0.5, DetachChildren: true}, children: {Child: {}}}");
    const Ref<SceneObject> child = parent->GetChild(0);
    StepSeconds(0.4f);
    EXPECT_TRUE(parent);
    StepSeconds(0.2f);
    EXPECT_FALSE(parent);
    EXPECT_TRUE(child);
}

TEST_F(SceneBehaviourTest, ASteppedPoseBlendsItsStepsAndYieldsToAJump) {
    SceneObject& object = *SceneObject::Create();
    SteppedPose pose;
    Time::SetStepFraction(0.25f);
    // Each step moves 4 and a quarter of it is shown. The first goes from 0 to 4 and shows 1.
    // BeginStep must then restore the true 4 before the next move, so that the second goes to 8
    // and shows 5; starting from the shown 1 would give 2.
    for (float expected : {1.f, 5.f}) {
        pose.BeginStep(object);
        object.Translate({4, 0, 0});
        pose.EndStep(object);
        pose.ShowBetweenSteps(object);
        EXPECT_FLOAT_EQ(object.GetPosition().x, expected);
    }
    // Something other than the pose moved the object, so the blend must leave it there and not
    // pull it back.
    object.SetPosition({100, 0, 0});
    pose.ShowBetweenSteps(object);
    EXPECT_FLOAT_EQ(object.GetPosition().x, 100);
}

TEST(ShieldRingMesh, HasABarAcrossEachFacingClockwiseFromAhead) {
    const MeshData ring = ShieldRing::CreateRingMesh(10, 1);
    ASSERT_EQ(ring.Vertices.size(), 24u);
    ASSERT_EQ(ring.Indices.size(), 36u);
    for (int bar = 0; bar < 6; ++bar) {
        // Every bar has 4 vertices and 6 indices, hence 24 and 36 for six bars. The first and last
        // vertex of a bar are opposite corners, so their midpoint is its centre, 60 degrees of yaw
        // on from the bar before.
        const Vector3 middle = (ring.Vertices[4 * bar].Position + ring.Vertices[4 * bar + 3].Position) / 2.f;
        EXPECT_LT(Distance(middle, DirectionFromYaw(60.f * static_cast<float>(bar)) * 10.f), 1e-3f) << bar;
    }
}

}  // namespace
