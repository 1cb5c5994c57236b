#pragma once

#include "Platform/Scene/Component.h"

// The physical size of a mobile display. Elsewhere it is unknown.
namespace DisplayMetricsAndroid {

void GetMetrics();
float GetPhysicalHeight();  // inches; 0 when unknown

}  // namespace DisplayMetricsAndroid
