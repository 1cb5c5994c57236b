#pragma once

#include "Platform/Rendering/Mesh.h"

// Adds flat unit shapes, lying in the XZ plane before the transform, to a mesh's geometry.
namespace MeshHelper {

void CreatePlaneMesh(const Matrix4& transform, MeshData& geometry);
void CreateTriangle(const Matrix4& transform, MeshData& geometry);  // pointing along z
MeshData CreatePlaneMesh();

}  // namespace MeshHelper
