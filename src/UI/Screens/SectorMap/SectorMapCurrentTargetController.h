/*
 * Declares the selection state and the operations on it. The unit, faction and fleet are worked
 * out from SelectedObject at each call and not cached, so they cannot disagree with it, but what
 * is on screen can until Refresh runs.
 */
#pragma once

#include <functional>

#include "UI/Screens/SectorMap/SectorMapSelectionItem.h"

class Faction;
class FactionContextButton;
class Fleet;
class FleetPopupMenu;
class Image;
class Label;
class SectorMap;
class SectorPositionContextButton;
class SectorPositionPopupMenu;
class Sprite;
class UnitConditionControllerUI;
class UnitNameAndIcon;
class UnitPopupMenu;

// Holds what is selected on the sector map, marks it there, and fills the panel that describes it and acts on it.
class SectorMapCurrentTargetController : public Component {
    COMPONENT(SectorMapCurrentTargetController, Component)

public:
    static constexpr const char* NoTargetText = "[None]";

    Ref<SectorMap> sectorMap;
    // May be null: Tick and AutopickHudTarget then stop early, and TrySelect leaves the HUD alone.
    Ref<Sector> sector;
    // Empty when nothing is selected; otherwise HadUnit tells a unit's item from a position.
    std::optional<SectorMapSelectionItem> SelectedObject;
    // When false the menus and context buttons are hidden or emptied, but the labels and the mark
    // still follow the selection.
    bool EnabledSelectedUnitContextMenu = true;
    bool SyncSelectionWithHud = true;

    // Only TrySelect asks the one and raises the other.
    std::function<bool(const SectorMapSelectionItem&)> OnSelecting;  // false refuses
    // Raised after Refresh, so a listener finds the panel already up to date.
    Event<SectorMapCurrentTargetController&, const std::optional<SectorMapSelectionItem>&> SelectedObjectChanged;

    // The mark on the map, which may be left out
    Ref<Image> SelectionImage;
    // One of the two is put into SelectionImage according to the kind of selection.
    Ref<Sprite> SelectedImageUnitSprite, SelectedImagePositionSprite;

    // The panel
    Ref<Label> SelectedUnitLabel, SelectedUnitFactionLabel;
    Ref<SceneObject> SelectedUnitFactionRoot;
    Ref<UnitConditionControllerUI> SelectedUnitConditionControllerUI;  // may be left out
    Ref<UnitNameAndIcon> UnitDisplayButton;
    Ref<FactionContextButton> SelectedFactionContextButton;
    Ref<SectorPositionContextButton> SelectedSectorPositionContextButton;
    Ref<UnitPopupMenu> unitPopupMenu;
    Ref<FleetPopupMenu> fleetPopupMenu;
    Ref<SectorPositionPopupMenu> sectorPositionPopupMenu;

    Ref<Unit> GetSelectedUnit() const { return SelectedObject ? SelectedObject->unit : nullptr; }
    void SetSelectedUnit(Ref<Unit> unit);
    Ref<Faction> GetSelectedFaction() const;
    Ref<Fleet> GetSelectedFleet() const;
    // Tests HadUnit and not the unit itself, so an item whose unit has become null is not mistaken
    // for a position.
    bool IsSelectedSectorPosition() const { return SelectedObject && !SelectedObject->HadUnit; }
    // A position stays valid for good, while a unit has to remain both shown and selectable. With
    // nothing selected this passes a null unit on, which is why AutoDeselectObject checks for a
    // selection first.
    bool IsSelectedObjectValid() const {
        return IsSelectedSectorPosition() || IsUnitValidForSelection(GetSelectedUnit());
    }
    bool IsUnitValidForSelection(Ref<Unit> unit) const;

    bool TrySelect(const SectorMapSelectionItem& item);
    void ClearSelection();
    void AutopickHudTarget();
    void AutoDeselectObject();
    void Tick();
    void Refresh();

private:
    void UpdateSelectionImage();
    void RefreshFactionRootEnabled();
    void RefreshSelectedUnitLabel();
    void RefreshSelectedFactionLabel();
    void RefreshContextButtons();
    void RefreshSelectedSectorTargetButton();
    void RefreshSelectedConditionControllerUI();
};
