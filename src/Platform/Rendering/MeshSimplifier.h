#pragma once

#include "Platform/Rendering/Mesh.h"

// A rougher model for when it is small on the screen. Vertices that share a cube of the given side are drawn
// together, and the triangles that this flattens are dropped. The parts stay, in order.
MeshData SimplifyMesh(const MeshData& mesh, float cellSize);
