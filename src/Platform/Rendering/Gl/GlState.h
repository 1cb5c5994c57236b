#pragma once

#include "Common/Enum.h"

// How a surface meets what is already drawn. Shaders write colour that is already multiplied by its alpha.
enum class BlendMode { Opaque, Alpha, Additive };
ENUM_NAMES(BlendMode, Opaque, Alpha, Additive)

// Behind draws only where something nearer has already been drawn, and writes no depth.
enum class DepthMode { Ignore, Test, TestAndWrite, Behind };

// The fixed-function switches that drawing needs, and the count of draw calls.
namespace GlState {

void SetBlend(BlendMode mode);
void SetDepth(DepthMode mode);
void SetBackFaceCulling(bool cull);
// While the picture is drawn upside down, front faces wind the other way.
void SetMirrored(bool mirrored);
bool IsMirrored();

void CountDrawCall();
int GetDrawCalls();  // since the last reset
void ResetDrawCalls();

}  // namespace GlState
