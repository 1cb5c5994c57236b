/*
 * Counts equal classes, sorts them by maximum health and appends one line for each to the caller's
 * text, which is not cleared first.
 */
#include "Engine/Units/UnitClassListFormatter.h"

#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/RigRichTextHelper.h"
#include "Engine/Units/UnitClass.h"

void UnitClassListFormatter::FormatList(std::string& text, std::span<const Ref<UnitClass>> unitClasses, int startIndex,
                                        bool excludeCountForSingleItems, bool colorEncoding) {
    struct ShipInfo {
        Ref<UnitClass> unitClass;
        int Count = 0;
    };
    std::vector<ShipInfo> ships;
    for (size_t i = startIndex; i < unitClasses.size(); ++i) {
        // A linear search keeps the entries in order of first appearance, which the stable sort
        // below preserves among classes of equal health.
        const auto counted = std::ranges::find(ships, unitClasses[i], &ShipInfo::unitClass);
        if (counted == ships.end())
            ships.push_back({unitClasses[i], 1});
        else
            ++counted->Count;
    }
    // An empty selection, for instance a startIndex at or past the end, still yields a visible
    // line.
    if (ships.empty()) text += "-\n";

    std::ranges::stable_sort(ships, std::greater(), [](const ShipInfo& ship) { return ship.unitClass->maxHealth; });
    for (const ShipInfo& ship : ships) {
        std::string name = ship.unitClass->GetClassAndSeriesName();
        if (colorEncoding) name = RigRichTextHelper::Color(name, GameSettings::Current().TextUnitClassColor);
        // Three of a kind give "3x Name". A single one gives just the name, or "1x Name" when the
        // flag is off. Colour covers the name, never the count.
        text += excludeCountForSingleItems && ship.Count == 1 ? name : Format("{0}x {1}", ship.Count, name);
        text += '\n';
    }
}
