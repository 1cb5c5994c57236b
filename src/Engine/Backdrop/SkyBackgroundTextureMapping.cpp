/*
 * Looks up a backdrop scene's picture by name.
 */
#include "Engine/Backdrop/SkyBackgroundTextureMapping.h"

#include "Platform/Text/Strings.h"

DESCRIBE_RECORD(SkyBackgroundTextureMappingItem) { schema.Fields(FIELD(SectorName), FIELD(TextureName)); }
DESCRIBE(SkyBackgroundTextureMapping) { schema.Fields(FIELD(Items)); }

std::optional<std::string> SkyBackgroundTextureMapping::GetTextureName(
    const std::string& activeSceneResourceName) const {
    const std::string wanted = Strings::Trim(activeSceneResourceName);
    for (const SkyBackgroundTextureMappingItem& item : Items) {
        // Both names are trimmed, so stray spaces in the data don't prevent a match; case still
        // counts. The first matching item wins, and nullopt means no match.
        if (Strings::Trim(item.SectorName) == wanted) return Strings::Trim(item.TextureName);
    }
    return std::nullopt;
}
