#pragma once

#include <optional>
#include <vector>

#include "Math/Rect.h"
#include "Math/Vector.h"
#include "Platform/Scene/Component.h"
#include "Utils/PriorityQueue.h"

class EngineKVO;
class Graphic;
class HudScreen;
class HudTargetController;
class Image;
class Label;
class Sprite;
class Unit;
class UnitConstructionControllerUI;
class WeaponsReadyIndicatorController;

// What all brackets share: the unit, its colour by attitude, and the badges for speech, paths and construction.
class HudTargetUIBase : public Component {
    COMPONENT(HudTargetUIBase, Component)

public:
    Ref<Graphic> CommsWidget, MissionPathGraphic, CustomPathGraphic;
    Ref<HudTargetController> TargetController;
    Ref<UnitConstructionControllerUI> UnitConstructionController;

    Ref<Unit> GetUnit() const { return unit; }
    void SetUnit(Ref<Unit> value);
    Colour CalculateBracketsColor(const Unit& unit) const;

    virtual bool ShouldShowUnderConstructionInfo() const;
    virtual void Refresh() { RefreshIconVisibility(); }
    virtual void RefreshIconVisibility();
    virtual float GetDrawAlpha(const Unit& unit) const;

protected:
    virtual void awake() {}
    virtual void OnNewUnitSet() {}
    void OnCreated() override;

    // Shows or hides a badge only when that changes, as it last left it: the brackets refresh their badges every
    // frame, and a badge's objects are then not visited at all while it stays as it is.
    static void ShowBadge(const Ref<Graphic>& badge, std::optional<bool>& shown, bool show);

    Ref<Unit> unit;
    bool commsActive = false;

private:
    std::optional<bool> commsShown, missionPathShown, customPathShown;
};

// A small bracket over a unit that could be targeted.
class HudTargetUI : public HudTargetUIBase {
    COMPONENT(HudTargetUI, HudTargetUIBase)

public:
    Ref<Image> BracketsWidget, UnitIconSprite;

    void RefreshBracketsColor();
    void RefreshIconVisibility() override;

protected:
    void awake() override;
    void OnNewUnitSet() override { RefreshIconSprite(); }

private:
    void RefreshIconSprite();

    std::optional<bool> iconShown;
};

// The large bracket around the current target, with its fleet and order for one of the player's own.
class HudCurrentTargetUI : public HudTargetUIBase {
    COMPONENT(HudCurrentTargetUI, HudTargetUIBase)

public:
    Ref<Graphic> CornerImage;
    Ref<SceneObject> InCombatObject;
    float AlphaChangeRate = 1;  // a real second
    Ref<Label> CurrentFleetText, CurrentFleetOrderText;
    Ref<Image> IdleImage;
    Ref<WeaponsReadyIndicatorController> weaponsReadyIndicatorController;

    bool ShouldShowUnderConstructionInfo() const override;
    void Refresh() override;
    float GetDrawAlpha(const Unit& unit) const override;
    void Tick();

protected:
    void awake() override;
    void OnNewUnitSet() override;
    void OnEnabled() override { ResetFade(); }
    void OnDisabled() override { ResetFade(); }

private:
    void ResetFade();
    void UpdateColor();
    void RefreshCurrentFleetName();
    void ShowFleetText(bool show, bool busy);
    void RefreshWeaponsReady();

    float currentAlpha = 0;
    float lastTimeUpdatedName = 0;  // game time
};

// Draws brackets over the units of the active sector: a large one around the current target, and small ones over
// the most interesting of the rest, which taps choose from.
class HudTargetController : public Component {
    COMPONENT(HudTargetController, Component)

public:
    Ref<SceneObject> HudTargetTransform;  // where small brackets are made
    Ref<Sprite> SmallBracketsSprite, SmallBracketsCargoSprite, SmallBracketsShipSprite;
    float CurrentTargetAlpha = 1;
    Ref<HudCurrentTargetUI> CurrentTargetUI;
    float MaxTargetBracketsDist = 256;
    float MinTargetBracketsDist = 64;
    float SmallBracketsUnimportantDrawDist = 1000;
    float CargoSmallBracketstDrawDist = 200;
    float TargetBracketSizeLerpRate = 10;  // a real second
    float TargetSpriteMaxAlpha = 1;
    float TargetSpriteMinAlpha = 0.65f;
    float TargetSpriteMinWormholeAlpha = 0.9f;
    float TargetSpriteMinAlphaDist = 1000;
    Ref<HudTargetUI> TargetUIPrefab;
    float RepopulateSmallWidgetsFrequency = 0.2f;  // real seconds
    int MaxSmallWidgets = 30;
    float SmallBracketsPriorityDistanceWeight = 2;
    float SmallBracketsPriorityDistanceReferenceValue = 3000;
    float SmallBracketsPriorityHostileWeight = 3;
    float SmallBracketsPriorityWormholeWeight = 10;
    float SmallBracketsPriorityWaypointWeight = 10;
    float SmallBracketsPriorityPlayerOwnedWeight = 0.2f;

    void Tick();
    int GetActiveTargetsCount() const { return activeTargetsCount; }
    Ref<HudTargetUI> GetActiveTarget(int index) const { return pool.at(static_cast<std::size_t>(index)); }
    void ClearActiveTargets();
    static bool ShouldShowForUnit(Ref<Unit> unit);
    static bool GetWidgetPos(Vector3 worldPosition, Vector2& screenPosition);  // false off screen
    bool ShouldShowSmallTargetBrackets(const Unit& unit, float distance) const;
    float GetSmallBracketsPriority(const Unit& unit, float distance) const;
    Ref<HudScreen> GetHud() const { return hud; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override { ClearActiveTargets(); }

private:
    void RepopulateSmallWidgets();
    void SwitchOffFrom(int firstUnused, int lastUsed);
    void RefreshActiveSmallWidgets();
    void UpdateCurrentTargetWidget();
    Ref<HudTargetUI> TakeBracket(int index);

    Ref<HudScreen> hud;
    std::vector<Ref<HudTargetUI>> pool;
    int activeTargetsCount = 0;
    float drawSize = 0;
    Ref<Unit> lastTarget;
    float nextRepopulateSmallWidgetsTime = 0;
    PriorityQueue<Ref<Unit>> possibleTargetPriorityQueue;
};
