/*
 * Times three costs of the platform: stepping a scene full of idle colliders, instantiating a
 * template and querying a physics space for overlaps. They are measured in turn within the life of
 * one Application.
 */
#include "Math/Random.h"
#include "Platform/Application.h"
#include "Platform/Content/Content.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "bench/Benchmark.h"

namespace {

void MeasureIdleObjects(BenchmarkRun& run, Application& application) {
    const auto frame = [&] { application.Step(1.f / 60); };
    // The cost of a frame before the objects exist, subtracted below so that the figure is what
    // they add: 5 ms with them and 2 ms without would report 3.
    const double empty = SecondsOf(frame, 1000);
    const Ref<SceneObject> root = SceneObject::Create();
    for (int i = 0; i < 100'000; ++i) NewSceneObject<SphereCollider>(SceneObject::Create("Idle", root));
    run.Report("idle_100k_ms", (SecondsOf(frame, 1000) - empty) * 1e3);
    // Destroyed at once, so that the next measurements do not run beside them.
    DestroyImmediate(root);
}

void MeasureInstantiation(BenchmarkRun& run) {
    std::string yaml = "children:\n";
    // Twenty-nine bays and the ship itself make the 30 of the figure's name.
    for (int i = 1; i < 30; ++i) yaml += Format("  Bay{0}: {{position: [{0}, 0, 0], BoxCollider: {{Size: 2}}}}\n", i);
    const Ref<SceneObject> ship = Content::DefineTemplate("Bench/Ship", yaml);
    run.Report("instantiate_30_us", SecondsOf([&] { Instantiate(*ship); }, 2000) * 1e6);
}

void MeasureOverlap(BenchmarkRun& run) {
    const Ref<PhysicsSpace> space = NewSceneObject<PhysicsSpace>();
    for (int i = 0; i < 1000; ++i)
        NewSceneObject<SphereCollider>(space->GetObject())->GetObject().SetPosition(WithY(Random::InsideUnitSphere() * 6500.f, 0));
    size_t hits = 0;
    const auto query = [&] { hits = space->OverlapSphere({}, 1250, LayerMask::Everything()).size(); };
    run.Report("overlap_us", SecondsOf(query, 20'000) * 1e6);
    run.Report("overlap_hits", static_cast<double>(hits));
}

void MeasurePlatform(BenchmarkRun& run) {
    Application application;
    MeasureIdleObjects(run, application);
    MeasureInstantiation(run);
    MeasureOverlap(run);
}

const Benchmark platformBenchmark("platform", MeasurePlatform);

}  // namespace
