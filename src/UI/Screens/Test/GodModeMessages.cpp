/*
 * Passes texts to the UIController and reads the HUD's current target, testing each instance
 * first. Without a UI the message is dropped; without a HUD, target or engine the lookups return
 * an empty reference, which callers have to test.
 */
#include "UI/Screens/Test/GodModeMessages.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Units/Unit.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/UIController.h"

namespace GodModeMessages {

void Show(const std::string& text, MessageBoxIcon icon, const std::string& title) {
    if (const Ref<UIController> ui = UIController::Instance())
        ui->ShowMessageBox(text, MessageBoxButtons::Ok, {}, icon, title, TextAlignment::Centre);
}

void ShowError(const std::string& text) {
    if (const Ref<UIController> ui = UIController::Instance()) ui->ShowError(text);
}

Ref<Unit> GetHudTarget() {
    const Ref<HudScreen> hud = HudScreen::Instance();
    return hud ? hud->GetCurrentTarget() : Ref<Unit>();
}

Ref<Faction> GetHudTargetFaction() {
    const Ref<Unit> target = GetHudTarget();
    return target ? target->GetFaction() : Ref<Faction>();
}

Ref<Unit> GetLocalOrTargetUnit(bool localUnit) {
    // The HUD branch returns before the engine is looked up, so it works without one.
    if (!localUnit) return GetHudTarget();
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetLocalUnit() : Ref<Unit>();
}

}  // namespace GodModeMessages
