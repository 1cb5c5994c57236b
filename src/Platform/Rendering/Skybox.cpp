/*
 * Registers star fields while they are enabled and describes the saved fields of both sky
 * components.
 */
#include "Platform/Rendering/Skybox.h"

#include "Platform/Rendering/Texture.h"
#include "Platform/Scene/Roster.h"

DESCRIBE(Skybox) { schema.Fields(FIELD(BaseColour), FIELD(PaintedLayers)); }

DESCRIBE(StarField) { schema.Fields(FIELD(StarsTexture), FIELD(StarsIntensity), FIELD(Tiling)); }

void StarField::OnEnabled() {
    Roster<StarField>().insert(this);
    // Makes the current fields visible on enabling.
    UpdateMaterial();
}

void StarField::OnDisabled() { Roster<StarField>().erase(this); }
