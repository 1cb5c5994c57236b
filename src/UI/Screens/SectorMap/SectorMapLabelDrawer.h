#pragma once

#include <map>

#include "Math/Rect.h"
#include "Platform/Scene/Component.h"
#include "Platform/Widgets/TextStyle.h"

class Label;
class SectorMap;
class SectorMapUnitItem;
class Unit;

// Writes the names beside the sector map's icons, handing its labels out anew every frame. The names that matter more
// are placed first: the selection and the target, then what belongs to the player or lies on their route, then
// stations, gates and ships, and among equals the unit found first. Each name goes in the first of a fixed round of
// places about its icon where it covers no icon, no name already written and no panel over the map, and keeps a little
// way off other icons; a name that has no such place is left out until zooming in makes room, except the
// selection's, which is written where it covers the fewest icons among the places clear of other names. A name keeps
// the place it had while nothing that stands takes it: another name, a panel, the map's edge or the icon of a unit that
// stays put. A ship in flight may pass under a name without moving it, so that names do not hop as traffic goes by or
// as the map is dragged; a name that must find a new place still keeps off such ships where it can, and on a map that
// stands still a name once written is not left out for ships that stop about it.
class SectorMapLabelDrawer : public Component {
    COMPONENT(SectorMapLabelDrawer, Component)

public:
    Ref<SectorMap> sectorMap;
    Ref<Label> LabelPrefab;
    Ref<SceneObject> LabelHolderTransform;  // at the map area's origin
    Vector3 LabelOffsetFudge;
    std::vector<Ref<SceneObject>> KeepClearOf;  // panels over the map: no name is written under one while it is shown
    std::vector<Ref<SceneObject>> KeepOffWherePossible;  // marks over the map, such as the selection's: as an icon

    // The places about an icon, in the order they are tried: beside it, over and under it, then beside it a line up
    // or down.
    enum class Place { Right, Left, Above, Below, RightRaised, RightLowered, LeftRaised, LeftLowered };

    void Tick();
    void ClearLabels();

    Ref<Unit> GetUnitLabelledAt(Vector2 screenPoint) const;  // whose name is written there this frame, if any
    std::optional<Place> GetPlaceOf(Ref<Unit> unit) const;   // where its name is written this frame, if it is

private:
    struct PlaceLayout {
        Vector2 Pivot;
        Vector2 Offset;  // from the icon's centre, in gaps beside its bracket
        TextAlignment Alignment;
    };
    struct ShownIcon {
        Ref<SectorMapUnitItem> Item;  // none for a mark
        Rect Area;                    // screen pixels
        bool IsPassing = false;       // a ship in flight, or the mark about one: no name gives up its place for it
    };
    struct Motion {
        Vector3 Anchor;  // world position where the ship last stood
        float MovedAt;   // scaled time when it last left its anchor or flew
    };

    int GetLabelPriority(const SectorMapUnitItem& item) const;  // lower is written first
    void DrawLabel(const SectorMapUnitItem& item);
    static PlaceLayout GetLayout(Place place);
    Rect PlaceLabel(Label& label, Vector3 iconCentre, float gap, Place place);  // gives its screen area
    bool IsTaken(const Rect& area) const;                                       // by another name or a panel
    // With `standingOnly`, the icons of passing ships are not counted.
    bool CoversAnotherIcon(const Rect& area, const SectorMapUnitItem& item, Vector2 iconCentre,
                           bool standingOnly = false) const;
    bool IsPassing(const SectorMapUnitItem& item);  // and notes where the item's ship is
    std::size_t CountCoveredIcons(const Rect& area, const SectorMapUnitItem& item, Vector2 iconCentre) const;
    // Whether an icon other than the item's own, or a mark that is not about it, lies within `padded`.
    static bool IsAnother(const ShownIcon& icon, const SectorMapUnitItem& item, Vector2 iconCentre, const Rect& padded);
    bool IsInView(const Rect& area) const;  // within the map's window
    void Keep(const SectorMapUnitItem& item, const Rect& area, Place place);
    void HideSpareLabels();

    std::vector<Ref<Label>> pool;
    std::vector<Rect> placedLabels;  // screen pixels, this frame, with the panels
    std::vector<Ref<SectorMapUnitItem>> labelled;
    std::vector<ShownIcon> icons;                          // this frame
    std::vector<std::pair<Ref<Unit>, Rect>> writtenNames;  // this frame
    std::map<Ref<Unit>, Place> places, lastPlaces;         // this frame's and the last frame's
    std::map<Ref<Unit>, Motion> motions, lastMotions;      // of the ships shown, this frame's and the last frame's
    Ref<Unit> selected, target;                            // this frame's
    Rect view;                                             // the map's window this frame, in screen pixels
    Vector2 iconMargin;                                    // pixels kept between a name and another's icon
    float lastZoom = 0;
    Vector2 lastOrigin;       // of the map's area on the screen, last frame
    bool isDragOnly = false;  // the map has moved and its zoom is last frame's
    bool isStill = false;     // neither the map nor its zoom has changed since last frame
    std::size_t activeLabelCount = 0;
};
