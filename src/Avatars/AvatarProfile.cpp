#include "Avatars/AvatarProfile.h"

DESCRIBE(AvatarProfile) { schema.Fields(FIELD(Id)); }
