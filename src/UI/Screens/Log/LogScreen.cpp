/*
 * Fills the player's hub screen and wires its buttons to other screens. A full refresh sets which
 * buttons are shown, mostly from the world's permission flags, writes the experience and level
 * labels, and rebuilds the statistics. Between full refreshes, update repeats just the statistics
 * and the buttons whose state can change during play, at a fixed interval of real time. The
 * statistics come from a separate generator, which the screen points at the local player before
 * each run.
 */
#include "UI/Screens/Log/LogScreen.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineExtensions.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/FactionStats.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Command/FleetsHelper.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Player/GamePlayerStats.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Text/DateAndTimeUtils.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Factions/TopPilotsScreen.h"
#include "UI/Screens/Messages/PlayerMessagesHelper.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"
#include "UI/UIController.h"

DESCRIBE(PlayerStatGenerator) {}
// The REQUIRED buttons are used by awake without a null check. The two labels and the generator
// are plain fields, and the code that uses them tests for null first.
DESCRIBE(LogScreen) {
    schema
        .Fields(REQUIRED(PropertyButton), REQUIRED(SectorMapButton), REQUIRED(UniverseMapButton),
                REQUIRED(MessagesButton), REQUIRED(FactionsButton), REQUIRED(MissionsButton),
                REQUIRED(TransactionsButton), REQUIRED(CargoPricesButton), REQUIRED(BountyBoardButton),
                REQUIRED(FleetsButton), REQUIRED(TopPilotsButton), REQUIRED(FactionSettingsButton),
                REQUIRED(GodModeButton), FIELD(XpLabel), FIELD(LevelLabel), FIELD(PlayerStatGenerator),
                FIELD(StatsRefreshInterval))
        .Actions(ACTION(PropertyButton_Activated), ACTION(ShowSectorMapButtonActivated),
                 ACTION(ShowUniverseMapButtonActivated), ACTION(MessagesButtonClick), ACTION(FactionsButtonClick),
                 ACTION(MissionsButtonClick), ACTION(TransactionsButtonClick), ACTION(CargoPricesButtonClick),
                 ACTION(BountyButtonClick), ACTION(FleetsButtonClick), ACTION(TopPilotsButtonClick),
                 ACTION(FactionSettingsButtonClick), ACTION(GodModeButtonClick));
}

namespace Screens = ScreenNavigatorExtensions;

namespace {

// A bounty board counts when it lies within this many jumps.
constexpr int BountyBoardReach = 4;

// The pointer leads into data owned by the world, so use it at once and don't store it: it is
// valid only while that world lives. Null means there is no engine or no world yet.
const WorldPlayerPermissions* Permissions() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<WorldBase> world = engine ? engine->GetWorld() : nullptr;
    return world ? &world->GetPermissions() : nullptr;
}

// Takes a pointer to the flag's member, so one function serves every permission. Without a world
// the answer is false, which hides the buttons that depend on it.
bool Allowed(bool WorldPlayerPermissions::*flag) {
    const WorldPlayerPermissions* permissions = Permissions();
    return permissions && permissions->*flag;
}

}  // namespace

// Statistics

void PlayerStatGenerator::refresh() {
    // The date and credits rows need only a player and an engine, so they are added before the
    // faction is looked up; a player without a faction still gets those two.
    if (!Item || !Item->GetEngine()) return;
    AddDateStat();
    AddCreditsStat();
    const Ref<Faction> faction = Item->GetFaction();
    if (!faction) return;
    const EngineKVO& engine = *Item->GetEngine();
    const Ref<GamePlayerStats> playerStats = Item->GetStats();
    const Ref<Person> person = Item->GetPerson();
    AddStat("Net worth", TextFormattingHelper::FormatCredits(faction->GetCachedNetWorth(), true));
    // Cast to int because std::min below needs both of its arguments to have the same type.
    const int sectorCount = static_cast<int>(engine.GetSectors().size());
    const int discovered = faction->Intel ? faction->Intel->GetDiscoveredScenesCount() : 0;
    AddStat("Sectors discovered", Format("{0} / {1}", discovered, sectorCount));
    // Sectors visited may since have gone from the universe.
    const int visited = std::min(playerStats ? playerStats->GetSectorsVisitedCount() : 0, sectorCount);
    // With 14 sectors visited and 12 left in the universe, the count is capped and the row reads
    // "12 / 12".
    AddStat("Sectors visited", Format("{0} / {1}", visited, sectorCount));
    AddStat("Ships owned", TextFormattingHelper::FormatNumber(faction->GetCountOfUnitType(UnitType::Ship)));
    AddStat("Stations owned", TextFormattingHelper::FormatNumber(faction->GetCountOfUnitType(UnitType::Station)));
    // A missing person shows as a bounty of 0, whereas the rows for bounty claimed and deaths are
    // left out when their source is missing or, for deaths, when the count is 0.
    AddStat("Current bounty", TextFormattingHelper::FormatCredits(person ? person->GetTotalBounty() : 0));
    if (playerStats) AddStat("Bounty claimed", TextFormattingHelper::FormatCredits(playerStats->TotalBountyClaimed));
    if (person && person->Deaths > 0) AddStat("Deaths", TextFormattingHelper::FormatNumber(person->Deaths));
    const Ref<FactionStats> stats = faction->Stats;
    // Every row below needs the faction's stats, even "Ships mined to death", whose number comes
    // from the player's stats.
    if (!stats) return;
    AddStat("Ships claimed", TextFormattingHelper::FormatNumber(stats->GetTotalShipsClaimed()));
    AddStat("Ships lost", TextFormattingHelper::FormatNumber(stats->GetUnitsLostCountByType(UnitType::Ship)));
    AddStat("Stations lost", TextFormattingHelper::FormatNumber(stats->GetUnitsLostCountByType(UnitType::Station)));
    AddStat("Ships killed", TextFormattingHelper::FormatNumber(stats->GetUnitsKilledCountByType(UnitType::Ship)));
    AddStat("Stations killed", TextFormattingHelper::FormatNumber(stats->GetUnitsKilledCountByType(UnitType::Station)));
    if (playerStats)
        AddStat("Ships mined to death", TextFormattingHelper::FormatNumber(playerStats->ShipsMinedToDeath));
    AddStat("Scratchcards scratched", TextFormattingHelper::FormatNumber(stats->ScratchcardsScratched));
    AddStat("Highest scratchcard win", TextFormattingHelper::FormatNumber(stats->HighestScratchcardWin));
}

// Uses Item and its engine unchecked; refresh has tested both before it calls this.
void PlayerStatGenerator::AddDateStat() {
    const DateAndTimeUtils& dates = Item->GetEngine()->GetDateTimeUtils();
    AddStat("Date", Format("{0} (Day {1})", dates.GetFormattedGameWorldDate(), dates.GetGameWorldDay()));
}

// Runs before refresh has checked the faction, so it handles a missing one itself. With a wealth
// text of "Rich" the row is the credits followed by "(Rich)"; with no faction or an empty text it
// is the credits alone.
void PlayerStatGenerator::AddCreditsStat() {
    const std::string credits = TextFormattingHelper::FormatCredits(Item->GetCredits(), true);
    const Ref<Faction> faction = Item->GetFaction();
    const std::string wealth = faction ? FactionExtensions::GetWealthLevelDescription(*faction) : std::string();
    AddStat("Credits", wealth.empty() ? credits : Format("{0} ({1})", credits, wealth));
}

// The screen

void LogScreen::awake() {
    EngineScreen::awake();
    // One row per button pairs it with its handler. A new button needs a row here and its entries
    // in the schema above, plus a line in refresh if a permission governs it.
    const std::pair<Ref<Button>, void (LogScreen::*)()> bindings[] = {
        {PropertyButton, &Self::PropertyButton_Activated},
        {SectorMapButton, &Self::ShowSectorMapButtonActivated},
        {UniverseMapButton, &Self::ShowUniverseMapButtonActivated},
        {MessagesButton, &Self::MessagesButtonClick},
        {FactionsButton, &Self::FactionsButtonClick},
        {MissionsButton, &Self::MissionsButtonClick},
        {TransactionsButton, &Self::TransactionsButtonClick},
        {CargoPricesButton, &Self::CargoPricesButtonClick},
        {BountyBoardButton, &Self::BountyButtonClick},
        {FleetsButton, &Self::FleetsButtonClick},
        {TopPilotsButton, &Self::TopPilotsButtonClick},
        {FactionSettingsButton, &Self::FactionSettingsButtonClick},
        {GodModeButton, &Self::GodModeButtonClick},
    };
    for (const auto& [button, handler] : bindings) button->Clicked.Subscribe(*this, handler);
}

bool LogScreen::ShouldShowMissions() const { return Allowed(&WorldPlayerPermissions::AllowDockUIMissions); }
bool LogScreen::ShouldShowUniverseMap() const { return Allowed(&WorldPlayerPermissions::AllowDockUIMap); }
bool LogScreen::ShouldShowFactionInfo() const { return Allowed(&WorldPlayerPermissions::AllowDockUIFactionInfo); }
bool LogScreen::ShouldShowPropertyButton() const { return Allowed(&WorldPlayerPermissions::AllowPropertyScreen); }
bool LogScreen::ShouldShowFactionSettingsButton() const {
    return Allowed(&WorldPlayerPermissions::AllowFactionSettings);
}

// SetActive hides what the scenario does not allow, while RefreshVolatile uses SetInteractable,
// which leaves a button in view but not pressable. The transactions button is touched by neither.
void LogScreen::refresh() {
    EngineScreen::refresh();
    UniverseMapButton->GetObject().SetActive(ShouldShowUniverseMap());
    SectorMapButton->GetObject().SetActive(ShouldShowSectorMap());
    FactionsButton->GetObject().SetActive(ShouldShowFactionInfo());
    MissionsButton->GetObject().SetActive(ShouldShowMissions());
    // This one asks the engine rather than the world's permissions, so it has its own null check.
    MessagesButton->GetObject().SetActive(GetEng() && GetEng()->AllowUiMessagesNavigation());
    PropertyButton->GetObject().SetActive(ShouldShowPropertyButton());
    FactionSettingsButton->GetObject().SetActive(ShouldShowFactionSettingsButton());
    RefreshXpLabel();
    RefreshLevelText();
    CargoPricesButton->GetObject().SetActive(Allowed(&WorldPlayerPermissions::AllowCargoPricesButton));
    RefreshStats();
    GodModeButton->GetObject().SetActive(Allowed(&WorldPlayerPermissions::AllowGodMode));
    RefreshVolatile();
}

void LogScreen::RefreshStats() {
    if (!PlayerStatGenerator) return;
    // The player is fetched again each time, so the statistics follow a change of local player.
    // Without an engine Item becomes null and the generator adds no rows.
    PlayerStatGenerator->Item = GetEng() ? GetEng()->GetLocalPlayer() : nullptr;
    PlayerStatGenerator->Refresh();
    // Stamped here rather than in update, so a full refresh also restarts the interval.
    lastTimeUpdatedStats = Time::Real();
}

void LogScreen::RefreshVolatile() {
    // One pilot is enough to ask for, since only whether the list is empty matters.
    TopPilotsButton->SetInteractable(!TopPilotsScreen::GetTopPilots(1).empty());
    FleetsButton->SetInteractable(FleetsHelper::PlayerHasAnyVisibleFleets(true));
    // Must use the same reach as BountyButtonClick, or the button could be enabled with no board
    // for the click to open.
    BountyBoardButton->SetInteractable(GetEng() &&
                                       EngineExtensions::GetNearestBountyBoardToPlayer(*GetEng(), BountyBoardReach));
}

void LogScreen::update() {
    EngineScreen::update();
    // With a last update at 10.0 and the interval of 0.25, nothing happens up to and including
    // 10.25; the first frame after that updates. Experience, level and the permission buttons are
    // not renewed here but in refresh.
    if (Time::Real() <= lastTimeUpdatedStats + StatsRefreshInterval) return;
    RefreshStats();
    RefreshVolatile();
}

std::string LogScreen::CalculateXpLabelText() const {
    const Ref<GamePlayer> player = GetEng() ? GetEng()->GetLocalPlayer() : nullptr;
    if (!player) return "";
    // At 350 XP, with 150 returned as remaining, the label reads "XP 350 / 150"; a player who
    // cannot level up gets "XP 350 / -".
    const std::string remaining = player->CanLevelUp()
                                      ? TextFormattingHelper::FormatNumber(player->CalculateRemainingLevelUpXP())
                                      : std::string("-");
    return Format("XP {0} / {1}", TextFormattingHelper::FormatNumber(player->GetXP()), remaining);
}

void LogScreen::RefreshXpLabel() {
    if (XpLabel) XpLabel->SetText(CalculateXpLabelText());
}

void LogScreen::RefreshLevelText() {
    const Ref<GamePlayer> player = GetEng() ? GetEng()->GetLocalPlayer() : nullptr;
    // Without a player the old level text stays, unlike the XP label, which is then set to an
    // empty string.
    if (LevelLabel && player) LevelLabel->SetText(Format("Lvl {0}", player->GetLevel()));
}

// Buttons

void LogScreen::PropertyButton_Activated() { Screens::ShowPropertyScreen(); }
void LogScreen::ShowSectorMapButtonActivated() { Screens::ShowSectorMapScreenWhenPilotting(); }

void LogScreen::ShowUniverseMapButtonActivated() {
    // The callback sets up the map it is handed, selecting the player's sector and centring on it.
    Screens::ShowCustomUniverseMapScreen([](UniverseMapScreen& map) {
        map.AutoSelectPlayerSector();
        map.CenterOnPlayerSector();
    });
}

void LogScreen::MessagesButtonClick() {
    // The button stays pressable with no messages, so the check is made at the click and the
    // player is told why no screen opens.
    if (PlayerMessagesHelper::HasAnyMessages())
        Screens::ShowMessagesScreen();
    else
        UIController::Instance()->ShowMessageBox("You do not have any messages", MessageBoxButtons::Ok, {},
                                                 MessageBoxIcon::Info);
}

void LogScreen::FactionsButtonClick() { Screens::ShowFactionsScreen(); }
void LogScreen::MissionsButtonClick() { Screens::ShowMissionsScreen(); }
void LogScreen::TransactionsButtonClick() { Screens::ShowTransactionsScreen(GetEng()->GetLocalFaction()); }
void LogScreen::CargoPricesButtonClick() { Screens::ShowCargoPricesScreen(nullptr); }

void LogScreen::BountyButtonClick() {
    // The board is looked up again because the one that enabled the button may have gone out of
    // reach since the last RefreshVolatile; if none is found the click does nothing.
    if (const Ref<FactionBountyBoard> board =
            EngineExtensions::GetNearestBountyBoardToPlayer(*GetEng(), BountyBoardReach))
        Screens::ShowBountyScreen(board);
}

void LogScreen::FleetsButtonClick() { Screens::ShowFleetsScreen(); }
void LogScreen::TopPilotsButtonClick() { Screens::ShowTopPilotsScreen(); }
void LogScreen::FactionSettingsButtonClick() { Screens::ShowFactionSettingsScreen(GetEng()->GetLocalFaction()); }
void LogScreen::GodModeButtonClick() { Screens::ShowGodModeScreen(); }
