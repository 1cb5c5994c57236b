#pragma once

#include "Common/Enum.h"

// The faces and alignments that a text is drawn with.
enum class Typeface { Body, Bold, Title, Icons };
ENUM_NAMES(Typeface, Body, Bold, Title, Icons)

enum class TextAlignment { Left, Centre, Right };
ENUM_NAMES(TextAlignment, Left, Centre, Right)

enum class VerticalAlignment { Top, Middle, Bottom };
ENUM_NAMES(VerticalAlignment, Top, Middle, Bottom)
