#include "UI/Screens/SectorMap/SectorMapLabelDrawer.h"

#include <algorithm>
#include <array>
#include <limits>

#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Controls/Showing.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapItem.h"

DESCRIBE(SectorMapLabelDrawer) {
    schema.Fields(REQUIRED(sectorMap), REQUIRED(LabelPrefab), REQUIRED(LabelHolderTransform), FIELD(LabelOffsetFudge),
                  FIELD(KeepClearOf), FIELD(KeepOffWherePossible));
}

namespace {

using Place = SectorMapLabelDrawer::Place;

constexpr std::array Places{Place::Right,       Place::Left,         Place::Above,      Place::Below,
                            Place::RightRaised, Place::RightLowered, Place::LeftRaised, Place::LeftLowered};

constexpr float Clearance = 2;  // pixels between a name and another name or a panel
// Interface units between the ends of a name and an icon that is not its own: a name that ends closer reads as running
// into the icon, or as belonging to it. Above and below, the line's own height leaves room enough.
constexpr float IconClearance = 6;
// A ship counts as in flight while it flies faster than this many world units a second, or its icon has moved this many
// map units, until it has stood this many seconds of game time (ships outside the active sector have no speed of
// their own).
constexpr float MovingSpeed = 1;
constexpr float MoveTolerance = 2;
constexpr float StandingAfter = 2;

Rect Padded(const Rect& area, Vector2 margin = Vector2(Clearance)) {
    return {area.x - margin.x, area.y - margin.y, area.width + 2 * margin.x, area.height + 2 * margin.y};
}

}  // namespace

void SectorMapLabelDrawer::Tick() {
    activeLabelCount = 0;
    placedLabels.clear();
    labelled.clear();
    writtenNames.clear();
    lastPlaces = std::exchange(places, {});
    lastMotions = std::exchange(motions, {});
    // Only a drag moves the map's area on the screen without a change of zoom. A map that stands still is no drag,
    // even while the ships on it move.
    const float zoom = sectorMap->WorldToScreenConversion;
    const Vector2 origin = sectorMap->MapAreaTransform->GetScreenRect().GetCentre();
    isDragOnly = zoom == lastZoom && origin != lastOrigin;
    isStill = zoom == lastZoom && origin == lastOrigin;
    lastZoom = zoom;
    lastOrigin = origin;
    for (const Ref<SceneObject>& panel : KeepClearOf)
        if (panel && panel->IsActive()) placedLabels.push_back(WidgetRect::Of(*panel).GetScreenRect());
    icons.clear();
    if (sectorMap->AreLabelsShown())
        for (const Ref<SectorMapUnitItem>& item : sectorMap->GetUnitItems()) {
            if (!item->unit) continue;
            if (item->ShowLabel) labelled.push_back(item);
            // a gas cloud is the ground the map is drawn on, not a mark on it
            if (item->ShouldShowSprite() && item->GetObject().IsActive() &&
                item->unit->GetUnitType() != UnitType::GasCloud)
                icons.push_back({item, WidgetRect::Of(item->GetObject()).GetScreenRect(), IsPassing(*item)});
        }
    // Marks that a screen puts on the map, such as the patrol editor's numbered waypoints, are kept clear as icons
    // are, with their numbers.
    if (sectorMap->AreLabelsShown())
        for (const Ref<SectorMapItem>& item : sectorMap->GetItems()) {
            SceneObject& mark = item->GetObject();
            if (item.As<SectorMapUnitItem>() || mark.GetParent() != sectorMap->OverlayRoot || !mark.IsActive() ||
                (item->image && !item->image->IsEnabled()))
                continue;
            icons.push_back({nullptr, WidgetRect::Of(mark).GetScreenRect()});
            for (const Ref<Label>& number : mark.GetComponentsInChildren<Label>())
                if (number->GetObject().IsActive()) icons.push_back({nullptr, WidgetRect::Of(*number).GetScreenRect()});
        }
    selected = sectorMap->GetSelectedUnit();
    // the selection's mark goes with the selected ship
    const auto selectedMotion = motions.find(selected);
    const bool isSelectionPassing =
        selectedMotion != motions.end() && Time::Now() - selectedMotion->second.MovedAt < StandingAfter;
    for (const Ref<SceneObject>& mark : KeepOffWherePossible)
        if (mark && mark->IsActive())
            icons.push_back({nullptr, WidgetRect::Of(*mark).GetScreenRect(), isSelectionPassing});
    view = WidgetRect::Of(*sectorMap->MapAreaTransform->GetObject().GetParent()).GetScreenRect();
    iconMargin = {IconClearance * WidgetRect::Of(*LabelHolderTransform).GetLocalToScreen().GetScale(), Clearance};
    const Ref<HudScreen> hud = HudScreen::Instance();
    target = hud ? hud->GetCurrentTarget() : nullptr;
    std::ranges::stable_sort(labelled, {}, [&](const Ref<SectorMapUnitItem>& item) {
        return std::pair(GetLabelPriority(*item), item->unit->GetUniqueId());
    });
    for (const Ref<SectorMapUnitItem>& item : labelled) DrawLabel(*item);
    HideSpareLabels();
}

int SectorMapLabelDrawer::GetLabelPriority(const SectorMapUnitItem& item) const {
    const Unit& unit = *item.unit;
    if (selected == unit) return 0;
    if (target == unit) return 1;
    if (UnitExtensions::HasSameRootUnitAsPlayer(unit) || UnitExtensions::IsOnPlayerPath(unit)) return 2;
    switch (unit.GetUnitType()) {
        case UnitType::Station: return UnitExtensions::IsMajorStation(unit) ? 3 : 4;
        case UnitType::Wormhole: return 5;
        case UnitType::Ship: return 6;
        default: return 7;
    }
}

void SectorMapLabelDrawer::ClearLabels() {
    activeLabelCount = 0;
    writtenNames.clear();
    places.clear();
    HideSpareLabels();
}

Ref<Unit> SectorMapLabelDrawer::GetUnitLabelledAt(Vector2 screenPoint) const {
    const auto written = std::ranges::find_if(
        writtenNames, [&](const auto& name) { return name.first && name.second.Contains(screenPoint); });
    return written != writtenNames.end() ? written->first : nullptr;
}

std::optional<Place> SectorMapLabelDrawer::GetPlaceOf(Ref<Unit> unit) const {
    const auto place = places.find(unit);
    return place != places.end() ? std::optional(place->second) : std::nullopt;
}

bool SectorMapLabelDrawer::IsPassing(const SectorMapUnitItem& item) {
    if (item.unit->GetUnitType() != UnitType::Ship) return false;
    const Vector3 at = item.GetWorldPosition();
    const float now = Time::Now();
    Motion motion{at, std::numeric_limits<float>::lowest()};
    if (const auto last = lastMotions.find(item.unit); last != lastMotions.end()) {
        motion = last->second;
        if (Distance(at, motion.Anchor) * sectorMap->WorldToScreenConversion > MoveTolerance) motion = {at, now};
    }
    // what the map has not seen move yet may be on its way: a ship leaving its bay, say
    if (item.unit->GetCurrentSpeed() > MovingSpeed) motion.MovedAt = now;
    motions[item.unit] = motion;
    return now - motion.MovedAt < StandingAfter;
}

// The place a name had last frame is kept while nothing that stands covers it and it lies within the map, so that
// names do not hop as ships pass; and while the map is dragged, even where that has taken it past the map's edge, so
// that names move with their icons. A ship that flies towards the edge of a map that stands still takes its name to
// the side that fits. A name that needs a new place takes the first that covers no icon, or else the first that covers
// only ships in flight, or else on a still map the place it had, rather than none. The name is measured once and its
// places worked out from that, for a map of many names is labelled every frame.
void SectorMapLabelDrawer::DrawLabel(const SectorMapUnitItem& item) {
    if (activeLabelCount == pool.size()) pool.push_back(Instantiate(*LabelPrefab, LabelHolderTransform));
    Label& label = *pool[activeLabelCount];
    label.GetObject().SetActive(true);
    label.SetText(item.GetLabelText());

    const Vector3 centre = item.GetObject().GetLocalPosition() + LabelOffsetFudge;
    const float gap = sectorMap->GetUnitBracketsDrawSize(item.unit) / 2;
    const Rect beside = PlaceLabel(label, centre, gap, Place::Right);
    const float pixelGap = gap * WidgetRect::Of(*LabelHolderTransform).GetLocalToScreen().GetScale();
    const Vector2 iconCentre{beside.x - pixelGap, beside.GetCentre().y};
    const auto areaAt = [&](Place place) {
        const PlaceLayout layout = GetLayout(place);
        const Vector2 anchor = iconCentre + layout.Offset * pixelGap;
        return Rect{anchor.x - layout.Pivot.x * beside.width, anchor.y - layout.Pivot.y * beside.height, beside.width,
                    beside.height};
    };
    const auto keep = [&](Place place) {
        if (place != Place::Right) PlaceLabel(label, centre, gap, place);
        Keep(item, areaAt(place), place);
    };
    const auto isClear = [&](const Rect& area, bool ofStanding) {
        return !IsTaken(area) && !CoversAnotherIcon(area, item, iconCentre, ofStanding);
    };
    const auto last = lastPlaces.find(item.unit);
    if (last != lastPlaces.end()) {
        const Rect area = areaAt(last->second);
        if (isClear(area, true) && (isDragOnly || IsInView(area))) return keep(last->second);
    }
    for (const bool ofStanding : {false, true})
        for (const Place place : Places)
            if (const Rect area = areaAt(place); IsInView(area) && isClear(area, ofStanding)) return keep(place);
    // The selection is what the player is looking for: its name may lie over icons, never over another name, and where
    // it must it goes where it covers the fewest.
    if (item.unit == selected) {
        std::optional<Place> best;
        std::size_t fewest = 0;
        for (const Place place : Places)
            if (const Rect area = areaAt(place); IsInView(area) && !IsTaken(area))
                if (const std::size_t covered = CountCoveredIcons(area, item, iconCentre); !best || covered < fewest)
                    best = place, fewest = covered;
        if (best) return keep(*best);
    }
    // On a map that stands still a name that is written stays written: where ships have stopped about it on every
    // side, it stays over them until they go, rather than leaving the map.
    if (last != lastPlaces.end() && isStill)
        if (const Rect area = areaAt(last->second); IsInView(area) && !IsTaken(area)) return keep(last->second);
    label.GetObject().SetActive(false);  // the label goes to the next name
}

SectorMapLabelDrawer::PlaceLayout SectorMapLabelDrawer::GetLayout(Place place) {
    switch (place) {
        case Place::Right: break;
        case Place::Left: return {{1, 0.5f}, {-1, 0}, TextAlignment::Right};
        case Place::Above: return {{0.5f, 0}, {0, 1}, TextAlignment::Centre};
        case Place::Below: return {{0.5f, 1}, {0, -1}, TextAlignment::Centre};
        case Place::RightRaised: return {{0, 0}, {1, 0.5f}, TextAlignment::Left};
        case Place::RightLowered: return {{0, 1}, {1, -0.5f}, TextAlignment::Left};
        case Place::LeftRaised: return {{1, 0}, {-1, 0.5f}, TextAlignment::Right};
        case Place::LeftLowered: return {{1, 1}, {-1, -0.5f}, TextAlignment::Right};
    }
    return {{0, 0.5f}, {1, 0}, TextAlignment::Left};
}

Rect SectorMapLabelDrawer::PlaceLabel(Label& label, Vector3 iconCentre, float gap, Place place) {
    const PlaceLayout layout = GetLayout(place);
    WidgetRect& rect = WidgetRect::Of(label);
    rect.SetPivot(layout.Pivot);
    label.SetAlignment(layout.Alignment);
    label.GetObject().SetLocalPosition(iconCentre + Vector3(layout.Offset * gap, 0));
    return rect.GetScreenRect();
}

bool SectorMapLabelDrawer::IsTaken(const Rect& area) const {
    const Rect padded = Padded(area);
    return std::ranges::any_of(placedLabels, [&](const Rect& placed) { return placed.Overlaps(padded); });
}

bool SectorMapLabelDrawer::IsInView(const Rect& area) const {
    return area.x >= view.x && area.y >= view.y && area.GetMax().x <= view.GetMax().x &&
           area.GetMax().y <= view.GetMax().y;
}

// A mark about the icon itself, such as the selection's, is the icon's own: its name stands beside it.
bool SectorMapLabelDrawer::CoversAnotherIcon(const Rect& area, const SectorMapUnitItem& item, Vector2 centre,
                                             bool standingOnly) const {
    const Rect padded = Padded(area, iconMargin);
    return std::ranges::any_of(icons, [&](const ShownIcon& icon) {
        return !(standingOnly && icon.IsPassing) && IsAnother(icon, item, centre, padded);
    });
}

std::size_t SectorMapLabelDrawer::CountCoveredIcons(const Rect& area, const SectorMapUnitItem& item,
                                                    Vector2 centre) const {
    const Rect padded = Padded(area, iconMargin);
    return std::ranges::count_if(icons, [&](const ShownIcon& icon) { return IsAnother(icon, item, centre, padded); });
}

bool SectorMapLabelDrawer::IsAnother(const ShownIcon& icon, const SectorMapUnitItem& item, Vector2 centre,
                                     const Rect& padded) {
    if (icon.Item ? icon.Item == &item : icon.Area.Contains(centre)) return false;
    return icon.Area.Overlaps(padded);
}

void SectorMapLabelDrawer::Keep(const SectorMapUnitItem& item, const Rect& area, Place place) {
    placedLabels.push_back(area);
    writtenNames.emplace_back(item.unit, area);
    places[item.unit] = place;
    ++activeLabelCount;
}

void SectorMapLabelDrawer::HideSpareLabels() {
    for (std::size_t spare = activeLabelCount; spare < pool.size(); ++spare) SetShown(pool[spare], false);
}
