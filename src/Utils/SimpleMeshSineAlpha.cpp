/*
 * Derives the tint's alpha afresh from the clock on each update, keeping no phase of its own.
 */
#include "Utils/SimpleMeshSineAlpha.h"

#include "Math/Maths.h"
#include "Platform/Rendering/Renderer.h"

DESCRIBE(SimpleMeshSineAlpha) {}

void SimpleMeshSineAlpha::OnUpdate() { GetComponent<Renderer>()->Tint.a = Maths::Sine01(Time::Now()); }
