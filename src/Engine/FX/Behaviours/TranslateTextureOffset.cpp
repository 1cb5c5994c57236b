/*
 * Adds the scroll rate times the frame's time to the renderer's offset, which builds up from frame
 * to frame.
 */
#include "Engine/FX/Behaviours/TranslateTextureOffset.h"

#include "Engine/FX/Behaviours/SceneClock.h"
#include "Platform/Rendering/Renderer.h"

DESCRIBE(TranslateTextureOffset) { schema.Fields(FIELD(ScrollRate), FIELD(UseRealTime)); }

void TranslateTextureOffset::OnUpdate() {
    GetComponent<Renderer>()->TextureOffset += ScrollRate * SceneClock::Delta(UseRealTime);
}
