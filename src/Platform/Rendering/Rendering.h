#pragma once

#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

class Material;
class Mesh;

// The scene's part in the frame.
namespace Rendering {

// Draws a mesh in this frame only, with no object behind it.
void DrawMeshOnce(const Mesh& mesh, const Matrix4& placement, const Material& material, int layer = 0);

// Draws every camera into the window, which must exist, and leaves the window bound for the interface.
void DrawScene();
int GetDrawCalls();  // since DrawScene began, the interface's included
void Shutdown();     // before the window closes

}  // namespace Rendering
