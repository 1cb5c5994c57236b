#pragma once

#include "Platform/Rendering/Mesh.h"

// Reads a binary glTF model with its nodes' transforms applied; nodes without a mesh become markers. Textures are
// other files under content/, found relative to `resourcePath`. Throws when the file is malformed.
MeshData ReadGltf(const std::string& file, const std::string& resourcePath);
