/*
 * Creates a button for each listed kill target and carries out the kill when it is clicked.
 * OnButtonClick wraps ExecuteKillType, which returns the number of deaths or throws when the
 * target is missing, and shows a message box for a positive count or an exception. Destroying
 * asteroids leaves that path: it asks for confirmation and reports its own count. The three small
 * button components each subscribe to their own Button and pass the click to TestHelper.
 */
#include "UI/Screens/Test/KillOptionsGenerator.h"

#include <stdexcept>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Text/TextUtils.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/Format.h"
#include "Platform/Widgets/Button.h"
#include "Testing/TestHelper.h"
#include "UI/Controls/WidgetExtensions.h"
#include "UI/Screens/Test/GodModeMessages.h"
#include "UI/UIController.h"

DESCRIBE(KillOptionsGenerator) { schema.Fields(REQUIRED(ButtonPrefab), REQUIRED(TargetTransform)); }
DESCRIBE(ButtonKillPlayerRootUnit) {}
DESCRIBE(ButtonKillPlayerUnit) {}
DESCRIBE(ButtonKillSectorHostilesAsPlayer) {}

namespace {

// Counts as a kill only when the unit was still alive, has a hull and KillAnonymously reports
// success; units already destroyed are left alone.
bool KillIfAlive(Unit& unit) {
    const Ref<DestructableUnit> hull = unit.GetDestructable();
    return unit.IsValidAndNotDestroyed() && hull && hull->KillAnonymously();
}

void DestroyAllAsteroids() {
    int count = 0;
    // Both lists are copied, so the loops stay valid if a kill removes entries from the engine's
    // own lists.
    for (const Ref<Sector>& sector : std::vector(EngineKVO::Instance()->GetSectors()))
        for (const Ref<Unit>& asteroid : std::vector(sector->GetUnitsByType(UnitType::Asteroid))) {
            if (!asteroid) continue;
            if (asteroid->GetDestructable()) asteroid->GetDestructable()->KillAnonymously();
            ++count;
        }
    if (count == 0) return GodModeMessages::Show("No asteroids found", MessageBoxIcon::Info);
    GodModeMessages::Show(Format("{0} asteroids destroyed", count), MessageBoxIcon::Ok);
}

}  // namespace

void KillOptionsGenerator::Generate() {
    // A new KillTargetType value needs a place in this list to get a button, and a case in
    // ExecuteKillType to do anything.
    for (const KillTargetType killType :
         {KillTargetType::CurrentTarget, KillTargetType::CurrentTargetFactionUnits, KillTargetType::DestroyAsteroids}) {
        const Ref<Button> button = Instantiate(*ButtonPrefab, TargetTransform);
        button->GetObject().SetName(Format("Button_{0}", killType));
        button->Clicked.Subscribe(*this, [killType] { OnButtonClick(killType); });
        ButtonExtensions::SetText(*button, TextUtils::FromTitleCase(EnumName(killType)));
    }
}

void KillOptionsGenerator::OnButtonClick(KillTargetType killType) {
    try {
        const int count = ExecuteKillType(killType);
        // A count of 0 shows no box; that covers a unit that did not die and the asteroid choice,
        // which reports separately.
        if (count >= 1) GodModeMessages::Show(Format("{0:N0} unit(s) were killed", count), MessageBoxIcon::Ok);
    } catch (const std::exception&) {
        GodModeMessages::ShowError("Error executing action");
    }
}

int KillOptionsGenerator::ExecuteKillType(KillTargetType killType) {
    switch (killType) {
        case KillTargetType::CurrentTarget: {
            const Ref<Unit> target = GodModeMessages::GetHudTarget();
            // Caught in OnButtonClick, which shows its general error and not this text.
            if (!target) throw std::runtime_error("No current target");
            return KillIfAlive(*target) ? 1 : 0;
        }
        case KillTargetType::CurrentTargetFactionUnits: {
            const Ref<Unit> target = GodModeMessages::GetHudTarget();
            if (!target || !target->GetFaction()) throw std::runtime_error("No current target faction");
            int count = 0;
            for (const Ref<Unit>& unit : std::vector(target->GetFaction()->GetUnits()))
                if (unit && KillIfAlive(*unit)) ++count;
            return count;
        }
        case KillTargetType::DestroyAsteroids:
            UIController::Instance()->ShowMessageBox(
                "Are you sure?", MessageBoxButtons::OkCancel,
                [](MessageBoxScreen&, MessageBoxResult result) {
                    if (result == MessageBoxResult::Ok) DestroyAllAsteroids();
                },
                MessageBoxIcon::Question, "Destroy all asteroids");
            // Returning 0 keeps OnButtonClick quiet, since the kills depend on the answer and
            // DestroyAllAsteroids announces them.
            return 0;
    }
    return 0;
}

void ButtonKillPlayerRootUnit::OnCreated() {
    // The Button has to exist beside this component, because the result is used unchecked.
    button = GetComponent<Button>();
    button->Clicked.Subscribe(*this, &ButtonKillPlayerRootUnit::OnClick);
}

void ButtonKillPlayerRootUnit::OnClick() { TestHelper::KillPlayerRootUnit(); }

void ButtonKillPlayerUnit::OnCreated() {
    button = GetComponent<Button>();
    button->Clicked.Subscribe(*this, &ButtonKillPlayerUnit::OnClick);
}

void ButtonKillPlayerUnit::OnClick() { TestHelper::KillPlayerUnit(); }

void ButtonKillSectorHostilesAsPlayer::OnCreated() {
    button = GetComponent<Button>();
    button->Clicked.Subscribe(*this, &ButtonKillSectorHostilesAsPlayer::OnClick);
}

void ButtonKillSectorHostilesAsPlayer::OnClick() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Faction> player = engine ? engine->GetLocalFaction() : Ref<Faction>();
    TestHelper::KillActiveSectorHostiles(player, player);
}
