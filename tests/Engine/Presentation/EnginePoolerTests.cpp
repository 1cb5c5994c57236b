/*
 * Checks how the pooler lends copies of prefabs and takes them back. The fixture fills one pool
 * with beams and one with looping sounds, and each test then borrows copies and returns them,
 * watching the handed-out and spare counts. A sound that is still audible fades before its copy is
 * switched off, so those tests step time between the return and the check.
 */
#include "Engine/FX/EnginePooler.h"
#include "Platform/Audio/AudioSource.h"
#include "Support/SceneTest.h"

namespace {

class EnginePoolerTest : public SceneTest {
protected:
    void SetUp() override {
        pooler->CreatePool("Prefabs/WorldData/Lasers", 3);
        pooler->CreatePool("Prefabs/WorldData/AudioSources", 1);
    }

    Ref<AudioSource> PlayHum(float volume) {
        const Ref<SceneObject> copy = pooler->GetPooledObjectOrCreate(*hum);
        copy->SetActive(true);
        copy->GetComponent<AudioSource>()->SetVolume(volume);
        return copy->GetComponent<AudioSource>();
    }

    Ref<EnginePooler> pooler = NewSceneObject<EnginePooler>();
    Ref<SceneObject> beam = Content::Require<SceneObject>("Prefabs/WorldData/Lasers/Laser1");
    Ref<SceneObject> hum = Content::Require<SceneObject>("Prefabs/WorldData/AudioSources/StationLoop");
};

TEST_F(EnginePoolerTest, GrowsWhenEmptyAndLendsTheLatestReturnFirst) {
    std::vector<Ref<SceneObject>> copies;
    // The pool was created with 3, so the fourth request finds it empty and needs a new copy.
    for (int i = 0; i < 4; ++i) copies.push_back(pooler->GetPooledObjectOrCreate(*beam));
    EXPECT_EQ(pooler->GetHandedOutCount(), 4);

    pooler->ReturnAllObjectsToPool();
    pooler->RecyclePoolObject(copies[3]);
    EXPECT_EQ(pooler->GetSpareCount(*beam), 4) << "a copy taken back twice is listed once";
    EXPECT_EQ(pooler->GetPooledObjectOrCreate(*beam), copies[3]);
}

TEST_F(EnginePoolerTest, NeverLendsACopyThatWasDestroyed) {
    const Ref<SceneObject> copy = pooler->GetPooledObjectOrCreate(*beam);
    pooler->RecyclePoolObject(copy);
    DestroyImmediate(copy);
    EXPECT_NE(pooler->GetPooledObjectOrCreate(*beam), copy);
}

TEST_F(EnginePoolerTest, FadesAnAudibleCopyOutEvenInAPause) {
    const Ref<AudioSource> sound = PlayHum(0.5f);
    Time::SetScale(0);
    pooler->RecyclePoolObject(sound->GetObject());
    StepSeconds(0.2f);
    EXPECT_TRUE(sound->IsPlaying());
    // Falling from 0.5 to 0.1 in 0.2 seconds, the sound reaches silence at 0.25, so the copy is
    // off when checked at 0.3.
    EXPECT_NEAR(sound->GetVolume(), 0.1f, 0.01f);
    StepSeconds(0.1f);
    EXPECT_FALSE(sound->GetObject().IsActiveSelf());
    EXPECT_EQ(pooler->GetHandedOutCount(), 0);
}

TEST_F(EnginePoolerTest, AnOldFadeDoesNotSilenceACopysNextUse) {
    const Ref<AudioSource> sound = PlayHum(1);
    pooler->RecyclePoolObject(sound->GetObject());
    // At volume 0 the second return has nothing to fade, so the copy can be lent again at once,
    // although its first fade had not run out. That fade must not touch the new loan.
    sound->SetVolume(0);
    pooler->RecyclePoolObject(sound->GetObject());

    ASSERT_EQ(PlayHum(1), sound);
    StepSeconds(1);
    EXPECT_EQ(sound->GetVolume(), 1);
    EXPECT_TRUE(sound->IsPlaying());
}

TEST_F(EnginePoolerTest, RefusesWhatIsNotItsOwn) {
    const Ref<SceneObject> stranger = SceneObject::Create();
    // An object from no pool yields an empty reference. Handing it in only switches it off.
    EXPECT_FALSE(pooler->GetPooledObjectOrCreate(*stranger));
    pooler->RecyclePoolObject(stranger);
    EXPECT_FALSE(stranger->IsActiveSelf());
    EXPECT_THROW(pooler->CreatePool("Prefabs/WorldData/Lasers", 1), std::logic_error);
}

}  // namespace
