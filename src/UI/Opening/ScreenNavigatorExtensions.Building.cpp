/*
 * Opens the screens for building stations and for customizing unit classes. Each helper asks
 * whether the screen may open, opens or reuses it, fills its fields and refreshes it last, so that
 * the refresh sees the new values. The wizard chains two of them: the class picked on the first
 * screen becomes a new variant for the second.
 */
#include "Engine/Core/EngineKVO.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Widgets/Label.h"
#include "UI/Opening/OpenScreen.h"
#include "UI/Screens/Pickers/UnitClassPickerScreen.h"
#include "UI/Screens/StationPlacement/BuildModeHelper.h"
#include "UI/Screens/StationPlacement/BuildModePlacementScreen.h"
#include "UI/Screens/StationPlacement/BuildModeScreen.h"
#include "UI/Screens/Variants/CreateUnitVariantCargoScreen.h"
#include "UI/Screens/Variants/CreateUnitVariantComponentsScreen.h"
#include "UI/Screens/Variants/CreateUnitVariantScreen.h"
#include "UI/Screens/Variants/ManageUnitVariantsScreen.h"

namespace ScreenNavigatorExtensions {

void ShowBuildModeScreen() {
    ShowCustomBuildModeScreen(
        [](BuildModeScreen&, UnitClass& unitClass) { BuildModeHelper::AttemptToBuildStation(unitClass); });
}

void ShowCustomBuildModeScreen(BuildModeItemSelectedHandler itemSelected) {
    // The setup refers to this call's parameters. That works because Show runs it before returning
    // or not at all; when the player is asked a question first, this opening is dropped, not
    // resumed.
    Show<BuildModeScreen>(
        [&](auto& screen) { ReplaceSubscribers(screen.BuildModeItemSelected, std::move(itemSelected)); });
}

void ShowBuildModePlacementScreen(Ref<UnitClass> unitClass, const Setup<BuildModePlacementScreen>& setup) {
    // Asked before the camera changes, so that a refused opening leaves the spectator camera as it
    // was.
    if (!MayOpen<BuildModePlacementScreen>(setup ? std::function<void()>{}
                                                 : [unitClass] { ShowBuildModePlacementScreen(unitClass, {}); }))
        return;
    EngineKVO::Instance()->TrySetCameraSpectatorEnabled(false);
    auto& screen = Open<BuildModePlacementScreen>();
    // Set ahead of the caller's setup, which may therefore read or replace it.
    screen.unitClass = unitClass;
    SetUpAndRefresh(screen, setup);
}

void ShowManageCustomUnitVariantsScreen() { Show<ManageUnitVariantsScreen>(); }

void ShowCreateShipVariantWizard(std::optional<std::vector<Ref<UnitClass>>> unitClassFilter) {
    // Captures nothing, so the screen can keep this handler after the function has returned.
    const auto editNewVariant = [](UnitClass& unitClass) {
        const auto variant = std::make_shared<CustomUnitVariant>();
        variant->unitClass = unitClass;
        variant->Name = CustomUnitVariantHelper::GetNewUnitVariantName(unitClass);
        // A new variant counts as unsaved from the start and has no file name yet.
        ShowCreateCustomVariantScreen(variant, true, {});
    };
    Show<UnitClassPickerScreen>([&](auto& screen) {
        screen.UnitClassFilter = std::move(unitClassFilter);
        // The picker is a passing step of the wizard, so it asks not to stay in the stack once the
        // variant screen follows.
        screen.KeepInNavigationStack = false;
        screen.TitleText->SetText("Select class to customize...");
        ReplaceSubscribers(screen.UnitClassPicked, editNewVariant);
    });
}

void ShowCreateCustomVariantScreen(std::shared_ptr<CustomUnitVariant> variant, bool isNew, const std::string& fileName,
                                   const Setup<CreateUnitVariantScreen>& setup) {
    // Copies the variant and the file name, since it may run after the player's answer, when the
    // caller's arguments are gone.
    const auto goOn = [variant, isNew, fileName] { ShowCreateCustomVariantScreen(variant, isNew, fileName, {}); };
    if (!MayOpen<CreateUnitVariantScreen>(setup ? std::function<void()>{} : goOn)) return;
    auto& screen = Open<CreateUnitVariantScreen>();
    screen.customUnitVariant = std::move(variant);
    screen.IsItemDirty = isNew;
    screen.OriginalUnitVariantFileName = fileName;
    // Must follow the assignment of the variant, which is what gets cached. A new one has no
    // earlier state to keep.
    if (!isNew) screen.CacheOriginalVariant();
    SetUpAndRefresh(screen, setup);
}

void ShowCreateUnitVariantCargoScreen(std::shared_ptr<CustomUnitVariant> variant) {
    Show<CreateUnitVariantCargoScreen>([&](auto& screen) { screen.customUnitVariant = std::move(variant); });
}

void ShowCreateUnitVariantComponentsScreen(std::shared_ptr<CustomUnitVariant> variant) {
    Show<CreateUnitVariantComponentsScreen>([&](auto& screen) { screen.UnitVariant = std::move(variant); });
}

}  // namespace ScreenNavigatorExtensions
