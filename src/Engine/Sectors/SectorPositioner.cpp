/*
 * Sorts its own copy of the list by id, then deals the inactive sectors into grid cells row by
 * row. An active sector uses up no cell.
 */
#include "Engine/Sectors/SectorPositioner.h"

#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Math/Vector.h"

void SectorPositioner::PositionSectors(std::vector<Ref<Sector>> sectors, const UniverseBoundsSettings& boundsSettings) {
    constexpr int HalfRow = 4;
    const float spacing = boundsSettings.GetSectorSizeOverTwo();
    std::ranges::stable_sort(sectors, {}, [](Ref<Sector> sector) { return sector->UniqueId; });

    int column = -HalfRow;
    int row = -HalfRow;
    for (const Ref<Sector>& sector : sectors) {
        if (sector->IsActive()) {
            sector->GetObject().SetPosition({});
            continue;
        }
        // The centre cell coincides with the origin, where the active sector sits.
        if (column == 0 && row == 0) ++column;
        sector->GetObject().SetPosition(Vector3(column, 0, row) * spacing);
        // Columns run from -4 to 3, eight to a row; the row holding the skipped centre takes
        // seven.
        if (++column == HalfRow) {
            column = -HalfRow;
            ++row;
        }
    }
}
