/*
 * Translates blend, depth and culling choices into OpenGL switches, and keeps the mirrored flag
 * and the draw count between calls. SetMirrored merely stores its flag, which reaches OpenGL at
 * the next SetBackFaceCulling.
 */
#include "Platform/Rendering/Gl/GlState.h"

#include <GLES3/gl3.h>

namespace {

int glDrawCallCount = 0;
bool glPictureMirrored = false;

void SwitchGlCapability(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

void GlState::SetBlend(BlendMode mode) {
    SwitchGlCapability(GL_BLEND, mode != BlendMode::Opaque);
    // The source is taken whole because its alpha is already multiplied in: at alpha 0.25, Alpha
    // keeps 0.75 of what was there.
    glBlendFunc(GL_ONE, mode == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void GlState::SetDepth(DepthMode mode) {
    SwitchGlCapability(GL_DEPTH_TEST, mode != DepthMode::Ignore);
    glDepthFunc(mode == DepthMode::Behind ? GL_GREATER : GL_LEQUAL);
    // Clearing the depth buffer obeys this mask too.
    glDepthMask(mode == DepthMode::TestAndWrite);
}

void GlState::SetBackFaceCulling(bool cull) {
    SwitchGlCapability(GL_CULL_FACE, cull);
    glFrontFace(glPictureMirrored ? GL_CCW : GL_CW);
}

void GlState::SetMirrored(bool mirrored) { glPictureMirrored = mirrored; }

bool GlState::IsMirrored() { return glPictureMirrored; }

void GlState::CountDrawCall() { ++glDrawCallCount; }

int GlState::GetDrawCalls() { return glDrawCallCount; }

void GlState::ResetDrawCalls() { glDrawCallCount = 0; }
