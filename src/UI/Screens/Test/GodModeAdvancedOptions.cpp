/*
 * Connects nine toggles to nine flags of the debug settings through one table. Each toggle takes
 * its flag's value once, at creation, and from then on writes its changes back; a flag changed
 * elsewhere does not move the toggle.
 */
#include "UI/Screens/Test/GodModeAdvancedOptions.h"

#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Platform/Widgets/Toggle.h"

DESCRIBE(GodModeAdvancedOptions) {
    schema.Fields(REQUIRED(UnitUpdateEnabledToggle), REQUIRED(NpcUpdateEnabledToggle),
                  REQUIRED(NpcPathfindingEnabledToggle), REQUIRED(NpcTargettingEnabledToggle),
                  REQUIRED(ScanningEnabledToggle), REQUIRED(CollisionEnabledToggle),
                  REQUIRED(FactionUpdateEnabledToggle), REQUIRED(FactionAIUpdateEnabledToggle),
                  REQUIRED(FleetUpdateEnabledToggle));
}

void GodModeAdvancedOptions::OnCreated() {
    DebugSettings& debug = *GameSettings::Current().debugSettings;
    // Pointers to members let one loop serve all the flags; a new switch needs a row here and an
    // entry in the schema.
    const std::pair<Ref<Toggle>, bool DebugSettings::*> bindings[] = {
        {UnitUpdateEnabledToggle, &DebugSettings::UnitUpdateEnabled},
        {NpcUpdateEnabledToggle, &DebugSettings::NpcUpdateEnabled},
        {NpcPathfindingEnabledToggle, &DebugSettings::NpcPathfindingEnabled},
        {NpcTargettingEnabledToggle, &DebugSettings::NpcTargettingEnabled},
        {ScanningEnabledToggle, &DebugSettings::ScanningEnabled},
        {CollisionEnabledToggle, &DebugSettings::CollisionEnabled},
        {FactionUpdateEnabledToggle, &DebugSettings::FactionUpdateEnabled},
        {FactionAIUpdateEnabledToggle, &DebugSettings::FactionAIUpdateEnabled},
        {FleetUpdateEnabledToggle, &DebugSettings::FleetUpdateEnabled},
    };
    for (const auto& [toggle, flag] : bindings) {
        // Set without notifying, so that showing the current value does not count as a change.
        toggle->SetOnWithoutNotify(debug.*flag);
        toggle->ValueChanged.Subscribe(
            *this, [flag](bool value) { GameSettings::Current().debugSettings.Get()->*flag = value; });
    }
}
