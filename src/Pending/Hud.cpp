// Neutral bodies of operations that are declared and not yet written.

#include "UI/Controls/SavingGameIcon.h"
#include "UI/Screens/Docked/CurrentUnitUI.h"
#include "UI/Screens/Docked/DockFacilitiesUI.h"
#include "UI/Screens/Docked/DockUIHeader.h"
#include "UI/Screens/Hud/HUDScannerDisplayListController.h"
#include "UI/Screens/Hud/HudAutoScanner.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/Hud/HudTargetController.h"
#include "UI/Screens/Hud/HudViewOptions.h"
#include "UI/Screens/Hud/InGameMenuControllerUI.h"
#include "UI/Screens/Hud/MissileLockButtonsController.h"
#include "UI/Screens/Hypersleep/HypersleepHelper.h"
#include "UI/Screens/Hypersleep/HypersleepScreen.h"

void CurrentUnitUI::Refresh() {}
DESCRIBE(CurrentUnitUI) {}
void DockFacilitiesUI::Refresh() {}
DESCRIBE(DockFacilitiesUI) {}
DESCRIBE(DockUIHeader) {}
void DockUIHeader::ToggleUniverseMap() {}
void HUDScannerDisplayListController::RefreshItems() {}
DESCRIBE(HUDScannerDisplayListController) {}
void HudAutoScanner::ClearTargetCache() {}
bool HudAutoScanner::IsUnitInScanCache(const Unit&) const { return {}; }
DESCRIBE(HudAutoScanner) {}
void HudQuickMsg::AddChangeInCreditsMessage(int) {}
void HudQuickMsg::AddMessage(const std::string&, float) {}
void HudQuickMsg::ClearMessages() {}
DESCRIBE(HudQuickMsg) {}
void HudScreen::ApplyShieldsDisplayType() {}
void HudScreen::ClearAutoTurnDesiredBearing() {}
void HudScreen::ClearTargetIfInvalid() {}
void HudScreen::NotifyPlayerTargettedByAI(Unit&) {}
void HudScreen::RefreshTurretGrids() {}
void HudScreen::UpdateInactive() {}
void HudScreen::UpdateTractorTurretRef() {}
void HudTargetController::ClearActiveTargets() {}
DESCRIBE(HudTargetController) {}
void HudViewOptions::ApplyPlayerPrefs() {}
DESCRIBE(HudViewOptions) {}
bool HypersleepHelper::IsHypersleepActive() { return {}; }
DESCRIBE(HypersleepScreen) {}
DESCRIBE(InGameMenuControllerUI) {}
Colour MissileLockButtonsController::GetPulseColor() const { return {}; }
void SavingGameIcon::Activate() {}
DESCRIBE(SavingGameIcon) {}
DESCRIBE(MissileLockButtonsController) {}
