/*
 * Names the two fields of Graphic that its schema exposes.
 */
#include "Platform/Widgets/Graphic.h"

DESCRIBE(Graphic) { schema.Fields(FIELD(Colour), FIELD(RaycastTarget)); }
