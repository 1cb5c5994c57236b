/*
 * Reads bar names from text and deals them out in random order. LoadNames fills the full list,
 * which must happen before a name can be had. Peeking and taking both work on the back of a small
 * cache, and CacheNewNames refills that cache once it is empty, leaving out names that bar
 * stations carry at that moment.
 */
#include "Engine/WorldPopulation/BarNamesController.h"

#include <set>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Random.h"
#include "Platform/Content/Asset.h"
#include "Platform/Text/Strings.h"

DESCRIBE(BarNamesController) { schema.Fields(FIELD(NamesFile), FIELD(CacheCount)); }

void BarNamesController::LoadNames() { LoadNames(NamesFile ? NamesFile->GetText() : ""); }

void BarNamesController::LoadNames(std::string_view text) {
    allNames.clear();
    // Cached names come from the previous list, so they go with it.
    nextBarNames.clear();
    for (const std::string& line : Strings::Lines(text)) {
        if (Strings::IsBlank(line)) continue;
        if (std::optional<BarName> name = ParseBarName(line)) allNames.push_back(std::move(*name));
    }
}

// A line without a comma is a name that is its own short name.
std::optional<BarName> BarNamesController::ParseBarName(std::string_view line) {
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos) return BarName{std::string(line), std::string(line)};
    // "Red Lantern,Lantern,x" gives the short name "Lantern". Without a second comma, find returns
    // npos and substr takes the rest of the line.
    const std::string_view rest = line.substr(comma + 1);
    return BarName{std::string(line.substr(0, comma)), std::string(rest.substr(0, rest.find(',')))};
}

// The name stays at the back of the cache, so a take that follows returns the same one.
std::optional<BarName> BarNamesController::PeekNextUniqueBarName() {
    if (nextBarNames.empty()) CacheNewNames();
    if (nextBarNames.empty()) return std::nullopt;
    return nextBarNames.back();
}

std::optional<BarName> BarNamesController::GetAndRemoveUniqueBarName() {
    if (nextBarNames.empty()) CacheNewNames();
    if (nextBarNames.empty()) return std::nullopt;
    BarName name = nextBarNames.back();
    nextBarNames.pop_back();
    return name;
}

std::vector<std::string> BarNamesController::GetNamesInUse() {
    std::vector<std::string> names;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine) return names;
    for (const Ref<Sector>& sector : engine->GetSectors()) {
        for (const Ref<Unit>& station : sector->GetUnitsByType(UnitType::Station)) {
            const Ref<UnitClass> unitClass = station->GetUnitClass();
            if (unitClass && unitClass->stationPurpose == StationPurpose::Bar) names.push_back(station->UnitName);
        }
    }
    return names;
}

void BarNamesController::CacheNewNames() {
    nextBarNames.clear();
    const std::vector<std::string> used = GetNamesInUse();
    const std::set<std::string> inUse(used.begin(), used.end());
    std::vector<BarName> candidates;
    for (const BarName& name : allNames) {
        if (!inUse.contains(name.Name)) candidates.push_back(name);
    }
    // Draws without replacement: each pick leaves the candidates, so no list entry is cached
    // twice. With 3 free names and a CacheCount of 20, the cache holds 3.
    while (static_cast<int>(nextBarNames.size()) < CacheCount && !candidates.empty()) {
        const int index = Random::Range(0, static_cast<int>(candidates.size()));
        nextBarNames.push_back(candidates[index]);
        candidates.erase(candidates.begin() + index);
    }
}
