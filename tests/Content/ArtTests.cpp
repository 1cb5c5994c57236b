// Holds the files of art/README.md to their conventions, whether a script or an artist made them.

#include "Platform/Audio/AudioClip.h"
#include "Platform/Content/Content.h"
#include "Platform/Rendering/Mesh.h"
#include "Support/SceneTest.h"

namespace {

float ShareOfTrianglesWoundAgainstTheirNormals(const MeshData& data) {
    int against = 0;
    for (std::size_t first = 0; first < data.Indices.size(); first += 3) {
        const Vertex& a = data.Vertices[data.Indices[first]];
        const Vertex& b = data.Vertices[data.Indices[first + 1]];
        const Vertex& c = data.Vertices[data.Indices[first + 2]];
        against += Dot(Cross(b.Position - a.Position, c.Position - a.Position), a.Normal + b.Normal + c.Normal) < 0;
    }
    return 3.0f * static_cast<float>(against) / static_cast<float>(data.Indices.size());
}

}  // namespace

class ShippedArt : public SceneTest {};

TEST_F(ShippedArt, EveryModelLoadsAndFacesOutward) {
    const auto paths = Content::List("Models", Mesh::Extension);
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
        EXPECT_LE(ship->GetData().Indices.size() / 3, 6000u);
        for (const char* kind : {"Thruster", "Turret", "Damage"}) EXPECT_FALSE(ship->FindMarkers(kind).empty()) << kind;
        for (const MeshMarker& thruster : ship->FindMarkers("Thruster")) {
            EXPECT_LT(thruster.Position.z, 0);
            EXPECT_NEAR((thruster.Rotation * Axis::Forward).z, -1, 0.01f);
        }
    }
}

TEST_F(ShippedArt, EverySoundOpens) {
    const auto paths = Content::List("Audio/Clips", AudioClip::Extension);
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) EXPECT_GT(Content::Require<AudioClip>(path)->GetLength(), 0) << path;
}
