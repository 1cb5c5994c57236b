// Holds the files of art/README.md to their conventions, whether a script or an artist made them.

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Content/Content.h"
#include "Platform/Rendering/Mesh.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Support/GameTest.h"

namespace {

// Loads the shipped models, sounds and catalogue entries through the game's own content code and
// fails on those that break a rule. The mesh tests list a folder, require each file and measure
// its raw triangles and markers. The catalogue test instead walks the classes of a running engine
// and asks its resources for pictures. Most checks carry a path or object name, so one run can
// report many bad files, while an ASSERT ends the test where later lines could not work.
float ShareOfTrianglesWoundAgainstTheirNormals(const MeshData& data) {
    int against = 0;
    for (std::size_t first = 0; first < data.Indices.size(); first += 3) {
        const Vertex& a = data.Vertices[data.Indices[first]];
        const Vertex& b = data.Vertices[data.Indices[first + 1]];
        const Vertex& c = data.Vertices[data.Indices[first + 2]];
        // The comparison adds 1 or 0. Only the sign matters, so the three normals are summed
        // without being normalised, and a triangle without area gives 0 and is not counted.
        against += Dot(Cross(b.Position - a.Position, c.Position - a.Position), a.Normal + b.Normal + c.Normal) < 0;
    }
    // There are three indices to a triangle, hence the factor: 300 indices with 1 triangle against
    // give 3 * 1 / 300 = 0.01. An empty mesh would divide by zero, so callers must rule it out
    // first.
    return 3.0f * static_cast<float>(against) / static_cast<float>(data.Indices.size());
}

}  // namespace

class ShippedArt : public SceneTest {};

TEST_F(ShippedArt, EveryModelLoadsAndFacesOutward) {
    const auto paths = Content::List("Models", Mesh::Extension);
    // With an empty list the loop would check nothing and the test would pass.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const MeshData& data = Content::Require<Mesh>(path)->GetData();
        ASSERT_FALSE(data.Indices.empty()) << path;
        EXPECT_LT(ShareOfTrianglesWoundAgainstTheirNormals(data), 0.02f) << path;
    }
}

TEST_F(ShippedArt, ShipsKeepToTheirBudgetAndHaveTheirMarkers) {
    for (const std::string& path : Content::List("Models/Ships", Mesh::Extension)) {
        SCOPED_TRACE(path);
        const Ref<Mesh> ship = Content::Require<Mesh>(path);
        // 18000 indices make 6000 triangles, the most a ship may have.
        EXPECT_LE(ship->GetData().Indices.size() / 3, 6000u);
        for (const char* kind : {"Thruster", "Turret", "Damage"}) EXPECT_FALSE(ship->FindMarkers(kind).empty()) << kind;
        for (const MeshMarker& thruster : ship->FindMarkers("Thruster")) {
            EXPECT_LT(thruster.Position.z, 0);
            // The marker's turned forward axis must point along negative z, to the rear. A
            // tolerance of 0.01 allows a tilt of about 8 degrees.
            EXPECT_NEAR((thruster.Rotation * Axis::Forward).z, -1, 0.01f);
        }
    }
}

TEST_F(ShippedArt, EverySoundOpens) {
    const auto paths = Content::List("Audio/Clips", AudioClip::Extension);
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) EXPECT_GT(Content::Require<AudioClip>(path)->GetLength(), 0) << path;
}

// A class without a picture of its own falls back to a default one without a word, so only this test tells.
class ShippedCatalogue : public GameTest {};

TEST_F(ShippedCatalogue, EveryClassHasItsOwnPicturesAndEveryShipAndStationItsModel) {
    const EngineResources& pictures = *Engine().engineResources;
    for (const Ref<UnitClass>& unitClass : Engine().GetUnitClasses()) {
        if (!unitClass->DisplayData || unitClass->unitType == UnitType::Waypoint)
            continue;  // a waypoint is only a mark
        SCOPED_TRACE(unitClass->GetObject().GetName());
        // The lookup hands back the default sprite when it finds no other, so a missing picture
        // shows only as equality with that default.
        EXPECT_NE(pictures.GetUnitClassThumbnailIconSpriteOrDefault(*unitClass),
                  pictures.DefaultUnitClassThumbnailSprite);
        EXPECT_NE(pictures.GetUnitClassRenderSpriteOrDefault(*unitClass), pictures.DefaultUnitClassRenderSprite);
        if (unitClass->unitType != UnitType::Ship && unitClass->unitType != UnitType::Station) continue;
        const Ref<ActiveUnit> model = EngineKVO::GetOrLoadActiveUnitPrefab(*unitClass);
        // The next line dereferences the prefab, so a missing one ends the whole test, not just
        // this class.
        ASSERT_TRUE(model);
        const auto renderers = model->GetObject().GetComponentsInChildren<MeshRenderer>(Inactive::Include);
        // One renderer with a mesh is enough, even on an inactive child. A prefab without
        // renderers fails too, as any_of is false for an empty range.
        EXPECT_TRUE(std::ranges::any_of(renderers,
                                        [](const Ref<MeshRenderer>& shown) { return static_cast<bool>(shown->mesh); }));
    }
    for (const Ref<CargoClass>& cargoClass : Engine().GetCargoClasses())
        EXPECT_TRUE(pictures.GetCargoSprite(cargoClass)) << cargoClass->GetObject().GetName();
    for (const Ref<ComponentClass>& componentClass : Engine().GetComponentClasses())
        EXPECT_TRUE(pictures.GetComponentClassSprite(componentClass)) << componentClass->GetObject().GetName();
    for (const Ref<ComponentBayType>& bayType : Engine().GetComponentBayTypes())
        EXPECT_TRUE(pictures.GetComponentBayTypeSprite(bayType)) << bayType->GetObject().GetName();
}
