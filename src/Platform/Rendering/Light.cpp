/*
 * Lists a light's fields for the schema and keeps enabled lights in a roster.
 */
#include "Platform/Rendering/Light.h"

#include "Platform/Scene/Roster.h"

DESCRIBE(Light) { schema.Fields(FIELD(Type), FIELD(Colour), FIELD(Intensity), FIELD(Range), FIELD(CullingMask)); }

void Light::OnEnabled() { Roster<Light>().insert(this); }

void Light::OnDisabled() { Roster<Light>().erase(this); }
