/*
 * Lists each renderer in a roster from when it is enabled until it is disabled, and describes the
 * shared fields.
 */
#include "Platform/Rendering/Renderer.h"

#include "Platform/Rendering/Material.h"
#include "Platform/Scene/Roster.h"

DESCRIBE(Renderer) {
    schema.Fields(FIELD(material), FIELD(Tint), FIELD(TextureTiling), FIELD(TextureOffset), FIELD(SeeThrough));
}

void Renderer::OnEnabled() { Roster<Renderer>().insert(this); }

void Renderer::OnDisabled() { Roster<Renderer>().erase(this); }
