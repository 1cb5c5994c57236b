/*
 * Lists the fields that make up a material's schema; one left out here is not part of it.
 */
#include "Platform/Rendering/Material.h"

#include "Platform/Rendering/Texture.h"

DESCRIBE_RECORD(Material) {
    schema.Fields(FIELD(Shader), FIELD(Blend), FIELD(Tint), FIELD(MainTexture), FIELD(Tiling), FIELD(Scroll),
                  FIELD(Repeat), FIELD(Emission), FIELD(EmissionMap), FIELD(Roughness), FIELD(Metalness), FIELD(Rim),
                  FIELD(TwoSided), FIELD(Fog), FIELD(Order));
}
