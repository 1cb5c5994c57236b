/*
 * Lists the component's four settings in its schema, the counter included.
 */
#include "Utils/ScreenshotTaker.h"

DESCRIBE(ScreenshotTaker) { schema.Fields(FIELD(InputKey), FIELD(NamePrefix), FIELD(TargetPath), FIELD(Counter)); }
