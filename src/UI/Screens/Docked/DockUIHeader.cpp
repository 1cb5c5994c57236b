#include "UI/Screens/Docked/DockUIHeader.h"

#include <cmath>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Format.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Drawing/TextLayout.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/LayoutGroup.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Controls/CreditsAnimation.h"
#include "UI/Controls/TextControls.h"
#include "UI/GameView.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Docked/DockUI.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"
#include "UI/UI.h"
#include "UI/UIController.h"

namespace {

constexpr float LocationRewriteSeconds = 2;  // real time

void Click(const Ref<Button>& button, Component& owner, std::function<void()> action) {
    if (button) button->Clicked.Subscribe(owner, std::move(action));
}

void SetButtonInteractable(const Ref<Button>& button, bool interactable) {
    if (button && button->IsInteractable() != interactable) button->SetInteractable(interactable);
}

// On the HUD, which has no title, the location must not run into the target's panel where that stands beside the
// header; elsewhere without a title, as in the docked view, nor off the screen's left edge. The room left for it, in
// canvas units.
float RoomBesideTargetPanel(const Component& header, const Label& location, SceneObject& parent) {
    constexpr float Gap = 16;
    constexpr float Unbounded = 1e6f;
    const Rect area = WidgetRect::Of(parent).GetScreenRect();
    const float width = WidgetRect::Of(parent).GetWidth();
    if (area.width <= 0 || width <= 0) return Unbounded;
    // The screen's kind is asked first, as a cast that fails searches all of the screen's classes, and this runs
    // every frame over the docked view.
    const Ref<ScreenBase> current = UI::GetNavigator().GetCurrentScreen();
    const Ref<HudScreen> hud = current && current->GetComponentKind().IsA(HudScreen::StaticType())
                                   ? current.As<HudScreen>()
                                   : Ref<HudScreen>();
    // With no target the panel's own content is hidden and it takes no room, though its root stays active.
    const bool besidePanel =
        hud && hud->TargetRoot && hud->TargetRoot->IsActive() &&
        WidgetRect::Of(*hud->TargetRoot).GetScreenRect().height > 0 &&
        WidgetRect::Of(*hud->TargetRoot).GetScreenRect().GetMax().y > WidgetRect::Of(header).GetScreenRect().y;
    const float pixelsPerUnit = area.width / width;
    const float panelRight =
        besidePanel ? (WidgetRect::Of(*hud->TargetRoot).GetScreenRect().GetMax().x - area.x) / pixelsPerUnit : 0;
    // What the location takes of the header's row is its width and the row's spacing beside it.
    const Ref<LayoutGroup> row = header.GetComponent<LayoutGroup>();
    const float withoutLocation =
        WidgetRect::Of(header).GetWidth() -
        (location.GetObject().IsActiveSelf() ? WidgetRect::Of(location).GetWidth() + (row ? row->Spacing : 0) : 0);
    // The header's own margin stands between it and the screen's edge; the panel's edge has none.
    return width - panelRight - withoutLocation - (besidePanel ? 2 : 3) * Gap;
}

// The title in sight at the top: the current screen's, or that of a screen kept in sight beneath it, such as the
// market under the trade of one cargo. `beneath` tells which.
Ref<Label> VisibleTitle(bool& beneath) {
    const std::vector<Ref<ScreenBase>>& stack = UI::GetNavigator().GetNavigationStack();
    beneath = false;
    for (auto screen = stack.rbegin(); screen != stack.rend(); ++screen) {
        if (!*screen) break;
        if (const Ref<ScreenTitle> title = ScreenTitle::FindIn((*screen)->GetObject()))
            if (const Ref<Label> label = title->GetObject().GetComponent<Label>()) return label;
        if (!(*screen)->KeepOtherScreensActive) break;
        beneath = true;
    }
    return nullptr;
}

// The room for the location beside the title in sight, which must never be cut short for it, in canvas units.
float RoomForLocation(const Component& header, const Label& location, const Ref<Label>& titleLabel, bool beneath) {
    constexpr float Gap = 16;
    const Ref<SceneObject> parent = header.GetObject().GetParent();
    if (!parent) return 1e6f;
    if (!titleLabel) return RoomBesideTargetPanel(header, location, *parent);
    // A dialog over the screen hides the back button, but its title keeps its place beside it.
    const Ref<Button> back = UI::GetNavigator().BackButton;
    const float backWidth =
        back && (beneath || back->GetObject().IsActive()) ? WidgetRect::Of(*back).GetWidth() + Gap : 0;
    const float withoutLocation = WidgetRect::Of(header).GetWidth() -
                                  (location.GetObject().IsActiveSelf() ? WidgetRect::Of(location).GetWidth() + Gap : 0);
    // The title's whole width at its own size: a title already made smaller for the location would give it more room.
    const Ref<ScreenTitle> fitted = titleLabel->GetComponent<ScreenTitle>();
    const float title = fitted ? fitted->MeasureWholeWidth() : titleLabel->MeasureWidth();
    return WidgetRect::Of(*parent).GetWidth() - backWidth - withoutLocation - title - 3 * Gap;
}

int AnimatedCredits() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<CreditsAnimation> credits = engine ? GameView::Instance()->GetCreditsAnimation() : nullptr;
    return credits ? credits->GetAnimatedValue() : 0;
}

}  // namespace

DESCRIBE(DockUIHeader) {
    schema
        .Fields(FIELD(CreditsText), FIELD(LocationText), FIELD(PausedActivatorImage), FIELD(NewMessagesButton),
                FIELD(LogButton), FIELD(MenuButton), FIELD(PauseButton), FIELD(SectorMapButton),
                FIELD(UniverseMapButton), FIELD(PropertyButton), FIELD(FleetsButton))
        .Actions(ACTION(PauseButtonClick), ACTION(MenuButtonClick));
}

void DockUIHeader::OnCreated() {
    namespace Screens = ScreenNavigatorExtensions;
    Click(LogButton, *this, [] { Screens::ToggleLogScreen(); });
    Click(MenuButton, *this, [this] { MenuButtonClick(); });
    Click(PauseButton, *this, [this] { PauseButtonClick(); });
    Click(NewMessagesButton, *this, [] { Screens::ToggleMessagesScreen(); });
    Click(PropertyButton, *this, [] { Screens::TogglePropertyScreen(); });
    Click(FleetsButton, *this, [] { Screens::ToggleFleetsScreen(); });
    Click(SectorMapButton, *this, [] { Screens::ToggleSectorMapScreenWhenPilotting(); });
    Click(UniverseMapButton, *this, [] { ToggleUniverseMap(); });
    if (PausedActivatorImage) PausedActivatorImage->SetEnabled(false);
    if (CreditsText) CreditsText->SetText("");
}

void DockUIHeader::PauseButtonClick() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine) return;
    const bool pausing = !engine->IsPaused();
    engine->SetIsPaused(pausing);
    if (const Ref<UIController> ui = UIController::Instance(); pausing && ui && ui->QuickMsg)
        ui->QuickMsg->AddMessage("Paused");
}

void DockUIHeader::MenuButtonClick() {
    if (const Ref<EngineKVO> engine = EngineKVO::Instance())
        ScreenNavigatorExtensions::ShowPauseMenu(engine->IsPaused());
}

void DockUIHeader::ToggleUniverseMap() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Sector> sector = engine ? GameView::Instance()->GetDockUI().GetPlayerSector() : Ref<Sector>();
    ScreenNavigatorExtensions::ToggleCustomUniverseMapScreen([sector](UniverseMapScreen& map) {
        if (!sector) return;
        map.SelectSector(sector);
        map.CenterOnSector(sector);
    });
}

// Credits

void DockUIHeader::StorePlayerCreditsValue() {
    oldPlayerCredits = AnimatedCredits();
    ShowCredits(oldPlayerCredits);
}

void DockUIHeader::StopCreditsAnimation(int playerCredits) {
    oldPlayerCredits = playerCredits;
    ShowCredits(playerCredits);
}

void DockUIHeader::ShowCredits(int credits) {
    if (CreditsText) CreditsText->SetText(TextFormattingHelper::FormatCredits(credits, true));
}

// Location

std::string DockUIHeader::GetUnitName(const Unit& unit, bool shortName) {
    std::string name = UnitExtensions::GetFriendlyName(unit, shortName);
    const Ref<Faction> faction = unit.GetFaction();
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (faction && engine && faction != engine->GetLocalFaction()) {
        const std::string factionName = faction->GetShortNameElseLong();
        if (factionName != unit.UnitName) name += Format(" ({0})", factionName);
    }
    return name;
}

std::string DockUIHeader::GetLocationTextNonAlloc(const Unit& currentUnit) {
    std::string text = GetUnitName(currentUnit, true);
    if (currentUnit.IsDocked() && currentUnit.GetComponents() && currentUnit.GetComponents()->GetDockUnit())
        text += ", docked in " + GetUnitName(*currentUnit.GetComponents()->GetDockUnit(), true);
    const Ref<Sector> sector =
        currentUnit.GetRootUnit() ? currentUnit.GetRootUnit()->GetSector() : currentUnit.GetSector();
    if (sector) text += ", " + sector->Name;
    return text;
}

std::string DockUIHeader::GetLocationText() const {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Unit> unit = engine ? GameView::Instance()->GetDockUI().GetPlayerCurrentUnit() : Ref<Unit>();
    return unit ? GetLocationTextNonAlloc(*unit) : std::string();
}

void DockUIHeader::UpdateTitleLabels() {
    if (LocationText) LocationText->SetText(GetLocationText());
    lastTimeRefreshedTitleLabel = Time::Real();
}

void DockUIHeader::OnUpdate() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine || !engine->GetWorld()) return;
    const WorldPlayerPermissions& permissions = engine->GetWorld()->GetPermissions();
    SetButtonInteractable(SectorMapButton, permissions.AllowDockUIMap);
    SetButtonInteractable(UniverseMapButton, permissions.AllowDockUIMap);
    SetButtonInteractable(NewMessagesButton, engine->GetLocalPlayer() && engine->AllowUiMessagesNavigation() &&
                                                 permissions.AllowDockUIMessages);
    SetButtonInteractable(PropertyButton, permissions.AllowPropertyScreen);
    if (PausedActivatorImage && PausedActivatorImage->IsEnabled() != engine->IsPaused())
        PausedActivatorImage->SetEnabled(engine->IsPaused());
    if (!engine->GetLocalPlayer()) return;

    if (const Ref<Unit> unit = GameView::Instance()->GetDockUI().GetPlayerCurrentUnit()) {
        const Ref<Unit> root = unit->GetRootUnit();
        const std::string shipName = unit->GetComponents() ? unit->GetComponents()->GetShipName() : std::string();
        const bool changed = unit != lastPlayerUnit || root != lastPlayerRootUnit ||
                             unit->UnitName != lastKnownUnitName ||
                             (root ? root->UnitName : std::string()) != lastKnownRootUnitName ||
                             engine->GetActiveSector() != lastPlayerScene || shipName != lastKnownShipName ||
                             Time::Real() - lastTimeRefreshedTitleLabel > LocationRewriteSeconds;
        if (changed) {
            if (unit->IsValid()) UpdateTitleLabels();
            lastKnownUnitName = unit->UnitName;
            lastKnownRootUnitName = root ? root->UnitName : std::string();
            lastKnownShipName = shipName;
            lastPlayerUnit = unit;
            lastPlayerScene = engine->GetActiveSector();
            lastPlayerRootUnit = root;
        }
    }

    if (const int credits = AnimatedCredits(); credits != oldPlayerCredits) {
        oldPlayerCredits = credits;
        ShowCredits(credits);
    }
    if (LocationText) {
        const Ref<UIController> ui = UIController::Instance();
        const bool quiet = !ui || !ui->QuickMsg ||
                           (ui->QuickMsg->GetShownMessageCount() == 0 && ui->QuickMsg->GetQueuedMessageCount() == 0);
        // A location too long for one line, even drawn a little smaller, takes a second, broken after the last of its
        // parts that fits, or between words where the rest would not fit the second line; the row is tall enough for
        // two. Where even so the whole does not fit, as at a large
        // interface size, it is cut short at its end; only where too little of it would show does it give way
        // altogether. Beside a screen's title, which already says where the player is, the first letters of the
        // unit's name tell nothing, so there it is cut only after the whole name.
        constexpr float ShortestLocation = 96;  // canvas units
        // The title in sight is looked for at most once a frame: the search walks all of a screen without one.
        Ref<Label> title;
        bool beneath = false, lookedForTitle = false;
        const auto titleInSight = [&] {
            if (!std::exchange(lookedForTitle, true)) title = VisibleTitle(beneath);
            return title;
        };
        float room = 0;
        if (quiet) {
            const Ref<Label> titleLabel = titleInSight();
            room = RoomForLocation(*this, *LocationText, titleLabel, beneath);
        }
        float whole = LocationText->MeasureText(LocationText->GetPlainText());
        if (quiet && whole * TextLayout::StrongestShrink > room &&
            LocationText->GetText().find("<br>") == std::string::npos) {
            const std::string plain = LocationText->GetPlainText();
            const auto isWithin = [&](std::string_view line) { return LocationText->MeasureText(line) <= room; };
            // The last break of the kind after which the first line fits: its second line is the shortest.
            const auto lastBreak = [&](std::string_view separator) {
                std::size_t breakAt = std::string::npos;
                for (std::size_t at = plain.find(separator); at != std::string::npos;
                     at = plain.find(separator, at + 1)) {
                    if (!isWithin(std::string_view(plain).substr(0, at + separator.size() - 1))) break;
                    breakAt = at + separator.size() - 1;  // the space that the line break takes the place of
                }
                return breakAt;
            };
            const auto secondLineFits = [&](std::size_t breakAt) {
                return LocationText->MeasureText(std::string_view(plain).substr(breakAt + 1)) *
                           TextLayout::StrongestShrink <=
                       room;
            };
            // Between two of its parts where the second line fits then too, else between words: a long sector's name
            // at its end would otherwise be cut.
            std::size_t breakAt = lastBreak(", ");
            if (breakAt == std::string::npos || !secondLineFits(breakAt))
                if (const std::size_t betweenWords = lastBreak(" "); betweenWords != std::string::npos)
                    breakAt = betweenWords;
            if (breakAt != std::string::npos) {
                LocationText->SetText(plain.substr(0, breakAt) + "<br>" + plain.substr(breakAt + 1));
                whole = LocationText->MeasureText(LocationText->GetText());
            }
        }
        const Ref<Unit> unit = GameView::Instance()->GetDockUI().GetPlayerCurrentUnit();
        const float name = unit && titleInSight() ? LocationText->MeasureText(GetUnitName(*unit, true) + ", ...") : 0;
        const bool shown = room >= std::min(whole, std::max(name, ShortestLocation));
        WidgetRect& rect = WidgetRect::Of(*LocationText);
        const std::optional<float> width = whole <= room ? std::nullopt : std::optional<float>(std::floor(room));
        if (shown && rect.GetOwnSize(0) != width) rect.SetWidth(width);
        if (LocationText->GetObject().IsActiveSelf() != shown) LocationText->GetObject().SetActive(shown);
    }
}
