#include "Engine/Speech/DialogProfile.h"

DESCRIBE(DialogProfile) { schema.Fields(FIELD(UniqueId)); }
