/*
 * Lets the player put together the teams of a skirmish, keeps them between visits and launches the
 * battle. TeamList holds the working teams; button handlers change them, mark the player's ship
 * where needed and call refresh to redraw. Team 0 is the player's side and all others count as
 * hostile. Designs are read before the stored teams, because stored ships refer to designs by
 * name. For a launch the teams become plain parameters, get their colours and go to the scenario
 * loader with a sector and a seed.
 */
#include "UI/Screens/Skirmish/SkirmishSetupScreen.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/CustomUnitVariants/CustomUnitVariant.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantIO.h"
#include "Engine/Scenario/IScenarioLoader.h"
#include "Engine/Scenario/ScenarioLoadData.h"
#include "Engine/Scenario/SkirmishScenarioParams.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/TeamColourSettings.h"
#include "Engine/Settings/Rules/SkirmishSettings.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Maths.h"
#include "Math/Random.h"
#include "Platform/Scene/Port.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Controls/UnitWidgets.h"
#include "UI/Opening/OpenScreen.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Skirmish/SkirmishSceneSelectUI.h"
#include "UI/Screens/Skirmish/SkirmishTeamSetupScreen.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(SkirmishTeamList) {}
DESCRIBE(SkirmishTeamListItem) { schema.Fields(REQUIRED(ShipIconsController), REQUIRED(NameLabel)); }
DESCRIBE(SkirmishTeamShipLabelList) {}
DESCRIBE(SkirmishTeamShipLabel) { schema.Fields(REQUIRED(IconImage), REQUIRED(NameLabel)); }
DESCRIBE(SkirmishSetupScreen) {
    schema
        .Fields(FIELD(ManageVariantsButton), REQUIRED(RandomizeAllButton), REQUIRED(RandomizeSelectedTeamButton),
                REQUIRED(CopyTeamButton), REQUIRED(PasteTeamButton), REQUIRED(PasteToAllButton),
                REQUIRED(ClearAllButton), REQUIRED(ClearSelectedTeamButton), REQUIRED(EditTeamButton),
                REQUIRED(PlayButton), REQUIRED(SelectedTeamLabel), REQUIRED(SelectedTeamShipList),
                REQUIRED(SetDefaultButton), FIELD(SpecificSceneToLoad), REQUIRED(TeamList),
                REQUIRED(RandomShipComponentsToggle), REQUIRED(TeamColoursToggle),
                REQUIRED(IncludeCustomVariantsToggle), FIELD(MinRandomCombatRating), FIELD(MaxRandomCombatRating),
                FIELD(RandomCombatRatingPower), FIELD(RandomTeamCountPower))
        .Actions(ACTION(Play), ACTION(TryPlay), ACTION(ChooseSector));
}

namespace {

const SkirmishSettings& Limits() { return *GameSettings::Current().skirmishSettings; }

// Without a running engine, as in a menu, the class's own icon is used instead of the shared
// resources.
Ref<Sprite> IconOf(const UnitClass& unitClass) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->engineResources->GetUnitClassIconSpriteOrDefault(unitClass) : unitClass.GetIconSprite();
}

}  // namespace

// Rows

void SkirmishTeamListItem::Refresh() {
    if (!Item) return;
    NameLabel->SetText(Item->TeamName);
    // A team without ships stays in the list but is dimmed, so it can still be selected and
    // filled.
    NameLabel->SetAlpha(Item->Ships.empty() ? 0.4f : 1);
    std::vector<::ShipIconsController::ShipIconItem> icons;
    // Each ship adds an entry of its own with a count of 1, so three ships of one class give three
    // entries, not one entry of 3.
    for (const SkirmishShip& ship : Item->Ships) icons.push_back({ship->UnitClass, 1});
    ShipIconsController->RefreshShipImages(icons);
}

void SkirmishTeamShipLabel::Refresh() {
    if (!Item || !Item->UnitClass) return NameLabel->SetText("");
    NameLabel->SetText(Item->GetClassAndSeriesName());
    IconImage->SetSprite(IconOf(*Item->UnitClass));
}

// Life of the screen

void SkirmishSetupScreen::awake() {
    SetDefaultButton->Clicked.Subscribe(*this, &Self::SetDefaults);
    EditTeamButton->Clicked.Subscribe(*this, &Self::EditTeam);
    ClearAllButton->Clicked.Subscribe(*this, &Self::ClearAllTeams);
    ClearSelectedTeamButton->Clicked.Subscribe(*this, &Self::ClearSelectedTeamClick);
    CopyTeamButton->Clicked.Subscribe(*this, &Self::CopyTeam);
    PasteTeamButton->Clicked.Subscribe(*this, &Self::PasteTeam);
    PasteToAllButton->Clicked.Subscribe(*this, &Self::PasteTeamToAll);
    RandomizeAllButton->Clicked.Subscribe(*this, &Self::RandomizeAllButtonClick);
    RandomizeSelectedTeamButton->Clicked.Subscribe(*this, &Self::RandomizeSelectedTeamButtonClick);
    if (ManageVariantsButton) {
        ManageVariantsButton->Clicked.Subscribe(*this, [this] {
            ScreenNavigatorExtensions::ShowManageCustomUnitVariantsScreen();
            // The player may add, change or delete designs over there, so onMadeCurrentPanel reads
            // them again on the way back.
            variantsInvalidated = true;
        });
    }
}

// The order matters: the designs must be loaded before PopulateInitialTeams, or stored ships would
// not find theirs and would come back as plain classes. The selection handler is added last, after
// the first refresh has already filled the ship list.
void SkirmishSetupScreen::start() {
    TryLoadCustomShipVariants();
    PlayButton->Clicked.Subscribe(*this, &Self::TryPlay);
    PopulateInitialTeams();
    refresh();
    TeamList->SelectedItemsChanged.Subscribe(*this, [this](ScrollListBase&) { RefreshSelectedTeamShipItems(); });
}

void SkirmishSetupScreen::update() {
    // Retries the read that start could not do properly while there was no engine, and waits until
    // this screen is the current one.
    if (variantsUnread && EngineKVO::Instance() && IsCurrentScreen()) TryLoadCustomShipVariants();
    PlayButton->SetInteractable(ShouldNextButtonBeEnabled());
    const SkirmishTeamRef selected = GetSelectedTeam();
    // Copy shows only when the selected team has ships. Paste needs a copied team that still has
    // ships and is not the selected team itself, compared by identity and not by contents.
    CopyTeamButton->GetObject().SetActive(selected && !selected->Ships.empty());
    const bool canPaste = copiedTeam && !copiedTeam->Ships.empty();
    PasteTeamButton->GetObject().SetActive(canPaste && copiedTeam != selected);
    PasteToAllButton->GetObject().SetActive(canPaste);
}

void SkirmishSetupScreen::refresh() {
    TeamList->Refresh();
    TeamList->MarkAllItemsAsNeedRefresh();
    SelectedTeamShipList->Refresh();
    RefreshSelectedTeamShipItems();
}

// Arriving forwards needs nothing here, as start fills the screen. Coming back does, since the
// screens opened from here can have changed the teams or the designs.
void SkirmishSetupScreen::onMadeCurrentPanel(bool navigatedForward) {
    if (!navigatedForward && variantsInvalidated) TryLoadCustomShipVariants();
    if (!navigatedForward) refresh();
}

bool SkirmishSetupScreen::onNavigatingBack() {
    SaveShipSelectionToPrefs();
    return ScreenBase::onNavigatingBack();
}

void SkirmishSetupScreen::onDestroy() {
    // Saving reads the teams out of TeamList, so without that list there is nothing to save and
    // the stored selection is left alone.
    if (TeamList) SaveShipSelectionToPrefs();
}

// Teams and ships

bool SkirmishSetupScreen::IsIncludeCustomVariants() const { return IncludeCustomVariantsToggle->IsOn(); }
bool SkirmishSetupScreen::IsRandomShipComponents() const { return RandomShipComponentsToggle->IsOn(); }
void SkirmishSetupScreen::SetRandomShipComponents(bool value) { RandomShipComponentsToggle->SetOn(value); }

void SkirmishSetupScreen::SetTeams(std::vector<SkirmishTeamRef> teams) { TeamList->SetItems(std::move(teams)); }

// Fills the right-hand list from the selected team, or empties it and hides the label when no team
// is selected. The team rows are marked as well, because their icons and dimming depend on the
// same ships.
void SkirmishSetupScreen::RefreshSelectedTeamShipItems() {
    const SkirmishTeamRef selected = GetSelectedTeam();
    SelectedTeamLabel->GetObject().SetActive(static_cast<bool>(selected));
    if (!selected) return SelectedTeamShipList->SetItems({});
    SelectedTeamLabel->SetText(selected->TeamName);
    std::vector<SkirmishShip> copies;
    // The rows get clones, so whatever happens to a row's item leaves the team's own ship as it
    // was.
    for (const SkirmishShip& ship : selected->Ships) copies.push_back(ship->Clone());
    SelectedTeamShipList->SetItems(std::move(copies));
    TeamList->MarkAllItemsAsNeedRefresh();
}

// Replaces the list of known designs. Ships already in a team keep the design object they hold;
// only later lookups and random picks see the new list.
void SkirmishSetupScreen::TryLoadCustomShipVariants() {
    loadedCustomVariants.clear();
    // Set before the read, so update retries only for a missing engine. A read that throws is
    // logged and not repeated every frame.
    variantsUnread = !EngineKVO::Instance();  // a menu still loading its world has no classes to read them by
    try {
        for (CustomUnitVariant& variant : CustomUnitVariantIO::LoadCustomVariantShips(true))
            loadedCustomVariants.push_back(std::make_shared<CustomUnitVariant>(std::move(variant)));
    } catch (const std::exception& error) {
        Log::Error("Failed to load the ship variants: {0}", error.what());
    }
}

int SkirmishSetupScreen::CountFriendlyShips() const {
    int count = 0;
    for (const SkirmishTeamRef& team : GetTeams())
        if (team->TeamIndex == 0) count += static_cast<int>(team->Ships.size());
    return count;
}

// All ships less those of team 0: teams of 2, 3 and 1 ships give 6 - 2 = 4 hostile ships.
int SkirmishSetupScreen::CountHostileShips() const {
    int count = 0;
    for (const SkirmishTeamRef& team : GetTeams()) count += static_cast<int>(team->Ships.size());
    return count - CountFriendlyShips();
}

int SkirmishSetupScreen::NumTeamsWithShips() const {
    return static_cast<int>(
        std::ranges::count_if(GetTeams(), [](const SkirmishTeamRef& team) { return !team->Ships.empty(); }));
}

// The index counts from 0 and the name from 1, so index 0 is "Team 1".
SkirmishTeamRef SkirmishSetupScreen::CreateSkirmishTeam(int teamIndex) {
    auto team = std::make_shared<SkirmishTeam>();
    team->TeamName = Format("Team {0}", teamIndex + 1);
    team->TeamIndex = teamIndex;
    return team;
}

// Makes the first ship of the first team the player's. The old marks are cleared on all teams
// first, since an edit may have moved the marked ship or put another in front of it. With no ship
// in the first team, no ship is marked, even if other teams have some.
void SkirmishSetupScreen::SetPlayerShipToFirstShip() {
    const std::vector<SkirmishTeamRef> teams = GetTeams();
    for (const SkirmishTeamRef& team : teams)
        for (const SkirmishShip& ship : team->Ships) ship->IsPlayer = false;
    if (teams.empty() || teams.front()->Ships.empty()) return;
    teams.front()->Ships.front()->IsPlayer = true;
    Log::Info("Setting player ship to true");
}

// An index outside the list throws std::out_of_range, here and in SetTeamShips.
std::vector<SkirmishShip> SkirmishSetupScreen::GetTeamShips(int teamIndex) const {
    return GetTeams().at(teamIndex)->Ships;
}

void SkirmishSetupScreen::SetTeamShips(int teamIndex, std::vector<SkirmishShip> ships) {
    GetTeams().at(teamIndex)->Ships = std::move(ships);
    // The new list may start with a different ship, so the player's mark has to be set again.
    SetPlayerShipToFirstShip();
}

// Buttons

void SkirmishSetupScreen::EditTeam() {
    const SkirmishTeamRef selected = GetSelectedTeam();
    if (!selected) return;
    // Remembers which team is being edited before the team screen opens. That screen is then given
    // this screen, the designs already loaded and the present choice on including them.
    EditedTeam = selected;
    ScreenNavigatorExtensions::ShowSkirmishTeamSetupScreen([this](SkirmishTeamSetupScreen& screen) {
        screen.SetSkirmishSetupUI(*this);
        screen.LoadedCustomUnitVariants = loadedCustomVariants;
        screen.IncludeCustomVariants = IsIncludeCustomVariants();
    });
}

// Keeps the team itself, not a snapshot: ships added to it after copying are pasted too, and
// clearing it hides the paste buttons.
void SkirmishSetupScreen::CopyTeam() { copiedTeam = GetSelectedTeam(); }

void SkirmishSetupScreen::PasteTeam() {
    const SkirmishTeamRef selected = GetSelectedTeam();
    if (!selected || !copiedTeam) return;
    selected->Ships = copiedTeam->Ships;
    refresh();
}

void SkirmishSetupScreen::PasteTeamToAll() {
    if (!copiedTeam) return;
    for (const SkirmishTeamRef& team : GetTeams())
        if (team != copiedTeam) team->Ships = copiedTeam->Ships;
    refresh();
}

void SkirmishSetupScreen::ClearSelectedTeamClick() {
    const SkirmishTeamRef selected = GetSelectedTeam();
    if (!selected) return;
    selected->Ships.clear();
    refresh();
}

void SkirmishSetupScreen::ClearAllTeams() {
    ClearAllTeamsNoRefresh();
    refresh();
}

// Puts a full set of new, empty teams in place of the old ones. Team references fetched earlier no
// longer belong to the list, so callers must fetch them again.
void SkirmishSetupScreen::ClearAllTeamsNoRefresh() {
    std::vector<SkirmishTeamRef> teams;
    for (int i = 0; i < Limits().MaxSkirmishTeams; ++i) teams.push_back(CreateSkirmishTeam(i));
    SetTeams(std::move(teams));
    SetPlayerShipToFirstShip();
}

void SkirmishSetupScreen::SetDefaults() {
    SetDefaultShipSelection();
    SetPlayerShipToFirstShip();
    refresh();
}

// Picks one ready-made line-up at random and pads it with empty teams; without line-ups all teams
// are empty. It neither marks the player's ship nor redraws, so callers must do both as needed.
void SkirmishSetupScreen::SetDefaultShipSelection() {
    const std::vector<Ref<SkirmishScenarioParams>> lineUps = GameController::Instance()->GetInstantActionsShipSets();
    std::vector<SkirmishTeamRef> teams;
    if (!lineUps.empty()) {
        const SkirmishScenarioParams& lineUp = *CollectionExtensions::GetRandom(lineUps);
        for (int i = 0; i < std::ssize(lineUp.Teams); ++i)
            teams.push_back(GetTeamFromSkirmishParams(lineUp.Teams[i], i));
    }
    SetTeams(std::move(teams));
    FillTeamsToCapacity();
}

SkirmishTeamRef SkirmishSetupScreen::GetTeamFromSkirmishParams(const SkirmishTeamParams& params, int teamIndex) {
    SkirmishTeamRef team = CreateSkirmishTeam(teamIndex);
    // Entries without a class are dropped and later ships move up, so a ship's position here can
    // differ from the line-up's.
    for (const SkirmishTeamParamsItem& item : params.ShipItems)
        if (item.unitClass) team->Ships.push_back(SkirmishShipItem::FromUnitClass(item.unitClass, false));
    return team;
}

// Adds empty teams until the limit is reached and never removes any. With three teams present the
// next has index 3 and is "Team 4".
void SkirmishSetupScreen::FillTeamsToCapacity() {
    std::vector<SkirmishTeamRef> teams = GetTeams();
    // One call adds at most 20 teams, which bounds the loop however high the limit is set.
    for (int added = 0; std::ssize(teams) < Limits().MaxSkirmishTeams && added < 20; ++added)
        teams.push_back(CreateSkirmishTeam(static_cast<int>(teams.size())));
    SetTeams(std::move(teams));
}

// Teams without ships get an entry too, so a team's position here equals its position in the list;
// PlaySkirmish picks colours by that position.
std::vector<SkirmishTeamParams> SkirmishSetupScreen::GetTeamParams() const {
    std::vector<SkirmishTeamParams> params;
    for (const SkirmishTeamRef& team : GetTeams()) {
        SkirmishTeamParams& entry = params.emplace_back();
        for (const SkirmishShip& ship : team->Ships) {
            SkirmishTeamParamsItem& item = entry.ShipItems.emplace_back();
            item.unitClass = ship->UnitClass;
            item.customUnitVariant = ship->CustomVariant;
        }
    }
    return params;
}

// Random teams

void SkirmishSetupScreen::RandomizeTeam(std::vector<SkirmishShip>& skirmishShipItems,
                                        const std::vector<SkirmishTeamParamsItem>& availableShips,
                                        float combatRating) const {
    skirmishShipItems.clear();
    if (availableShips.empty()) return;  // nothing to fight with
    float smallest = availableShips.front().GetCombatRating();
    for (const SkirmishTeamParamsItem& item : availableShips) smallest = std::min(smallest, item.GetCombatRating());
    std::vector<const SkirmishTeamParamsItem*> picked;
    float remaining = combatRating;
    // The 5% margin ends the spending a little early: with a cheapest ship of 10, a rest of 10.4
    // buys nothing more. The ship limit also ends the loop when ratings are so low that the budget
    // hardly shrinks.
    while (std::ssize(picked) < Limits().MaxSkirmishTeamShips && remaining > smallest * 1.05f) {
        std::vector<const SkirmishTeamParamsItem*> candidates;
        for (const SkirmishTeamParamsItem& item : availableShips)
            if (item.GetCombatRating() <= remaining) candidates.push_back(&item);
        if (candidates.empty()) break;
        const SkirmishTeamParamsItem* choice = CollectionExtensions::GetRandom(candidates);
        // Pointers into availableShips are enough, because that list does not change during the
        // call. The same entry may be picked repeatedly.
        picked.push_back(choice);
        remaining -= choice->GetCombatRating();
    }
    // Strongest first, and since SetPlayerShipToFirstShip takes the front ship, the player gets
    // the strongest one in the first team.
    std::ranges::stable_sort(picked,
                             [](const auto* a, const auto* b) { return a->GetCombatRating() > b->GetCombatRating(); });
    for (const SkirmishTeamParamsItem* item : picked)
        skirmishShipItems.push_back(SkirmishShipItem::FromSkirmishTeamParamsItem(*item, false));
}

void SkirmishSetupScreen::RandomizeAllButtonClick() {
    // All teams are emptied first, so those beyond the random count stay without ships.
    ClearAllTeamsNoRefresh();
    refresh();
    // One budget is drawn for all teams, which keeps them about equally strong whatever their
    // number. At least two teams are asked for, so that there is an opponent.
    const float budget = Random::Range(MinRandomCombatRating, MaxRandomCombatRating);
    const int count = Maths::RandomIntWithPower(2, Limits().MaxSkirmishTeams, RandomTeamCountPower);
    const std::vector<SkirmishTeamParamsItem> pool =
        SkirmishHelper::GetAvailableShips(IsIncludeCustomVariants(), &loadedCustomVariants);
    // Fetched after the clearing, which replaced the team objects.
    const std::vector<SkirmishTeamRef> teams = GetTeams();
    for (int i = 0; i < count && i < std::ssize(teams); ++i) RandomizeTeam(teams[i]->Ships, pool, budget);
    SetPlayerShipToFirstShip();
    refresh();
}

void SkirmishSetupScreen::RandomizeSelectedTeamButtonClick() {
    const SkirmishTeamRef selected = GetSelectedTeam();
    if (!selected) return;
    float budget = Maths::RandomFloatWithPower(MinRandomCombatRating, MaxRandomCombatRating, RandomCombatRatingPower);
    // With one team filled, or none, the random budget stands.
    if (NumTeamsWithShips() > 1) {
        // A new team matches the strength of those already there.
        float total = 0;
        int teams = 0;
        for (const SkirmishTeamRef& team : GetTeams()) {
            if (team->Ships.empty()) continue;
            for (const SkirmishShip& ship : team->Ships) total += ship->GetCombatRating();
            ++teams;
        }
        // The selected team's old ships count too, as they are cleared only afterwards: ratings of
        // 100 and 60 give a budget of 80 for either. Empty teams are left out so they do not pull
        // the average down, and the check above rules out a division by zero.
        budget = total / static_cast<float>(teams);
    }
    selected->Ships.clear();
    RandomizeTeam(selected->Ships, SkirmishHelper::GetAvailableShips(IsIncludeCustomVariants(), &loadedCustomVariants),
                  budget);
    SetPlayerShipToFirstShip();
    refresh();
}

// Storage

std::string SkirmishSetupScreen::GetShipKey(int teamIndex, int shipIndex) {
    return Format("skirmish_team{0:D2}_{1:D2}", teamIndex, shipIndex);
}

Ref<UnitClass> SkirmishSetupScreen::GetShipUnitClass(int teamIndex, int shipIndex) const {
    const std::vector<SkirmishTeamRef> teams = GetTeams();
    // A slot past the end gives no class instead of failing, which lets SaveShipSelectionToPrefs
    // walk all possible slots.
    if (teamIndex >= std::ssize(teams) || shipIndex >= std::ssize(teams[teamIndex]->Ships)) return {};
    return teams[teamIndex]->Ships[shipIndex]->UnitClass;
}

// No value means either an unused slot or a ship without a design; the class tells the two apart.
std::optional<std::string> SkirmishSetupScreen::GetShipCustomVariantFullName(int teamIndex, int shipIndex) const {
    const std::vector<SkirmishTeamRef> teams = GetTeams();
    if (teamIndex >= std::ssize(teams) || shipIndex >= std::ssize(teams[teamIndex]->Ships)) return std::nullopt;
    const SkirmishShip& ship = teams[teamIndex]->Ships[shipIndex];
    return ship->CustomVariant ? std::optional(ship->CustomVariant->GetFullName()) : std::nullopt;
}

// Writes every slot up to the limits, unused ones as blank. Otherwise, after a team shrank from
// five ships to three, the last two would return on the next load.
void SkirmishSetupScreen::SaveShipSelectionToPrefs() const {
    for (int t = 0; t < Limits().MaxSkirmishTeams; ++t) {
        for (int s = 0; s < Limits().MaxSkirmishTeamShips; ++s) {
            const Ref<UnitClass> unitClass = GetShipUnitClass(t, s);
            // Class 12 with the design "Long_Range" is stored as "12_Long_Range", and without a
            // design as "12_".
            const std::string ship =
                unitClass ? Format("{0}_{1}", unitClass->UniqueID, GetShipCustomVariantFullName(t, s).value_or(""))
                          : "";
            Preferences::SetString(GetShipKey(t, s), ship);
        }
    }
    Preferences::Save();
}

SkirmishShip SkirmishSetupScreen::FindStoredShip(const std::string& stored) const {
    // The class id, then everything after the first "_" is the variant's name, which may hold "_" itself.
    const size_t split = stored.find('_');
    // Without a "_" the split is npos and the whole text is taken as the id, so a bare "12" is
    // still read as a plain ship.
    const std::string id = stored.substr(0, split);
    const std::optional<int> classId = Strings::ParseInt(id);
    if (id.empty() || !classId) return nullptr;
    const auto& classes = GameController::Instance()->GetLoadedUnitClasses();
    const auto unitClass =
        std::ranges::find_if(classes, [&](const Ref<UnitClass>& candidate) { return candidate->UniqueID == *classId; });
    // A slot of an edited or damaged file may name a container, a shell or a rock: the battle could not start with
    // it in a team, so it is dropped as an id of no class is.
    if (unitClass == classes.end() || (*unitClass)->unitType != UnitType::Ship) {
        Log::Warning("No ship class has the id {0}", *classId);
        return nullptr;
    }
    SkirmishShip ship = SkirmishShipItem::FromUnitClass(*unitClass, false);
    const std::string variantName = split == std::string::npos ? "" : stored.substr(split + 1);
    if (!Strings::IsBlank(variantName)) {
        const auto variant = std::ranges::find_if(
            loadedCustomVariants, [&](const auto& candidate) { return candidate->GetFullName() == variantName; });
        // A design that has been deleted or renamed is not found, and the ship is then kept as its
        // plain class.
        if (variant != loadedCustomVariants.end()) ship->CustomVariant = *variant;
    }
    return ship;
}

// Rebuilds the teams from the stored slots. Blank or unusable slots are skipped and later ships
// move up, while a team that ends up empty keeps its place, so team 0 remains the player's side.
void SkirmishSetupScreen::LoadShipSelection() {
    std::vector<SkirmishTeamRef> teams;
    for (int t = 0; t < Limits().MaxSkirmishTeams; ++t) {
        SkirmishTeamRef team = CreateSkirmishTeam(static_cast<int>(teams.size()));
        for (int s = 0; s < Limits().MaxSkirmishTeamShips; ++s) {
            const std::string stored = Preferences::GetString(GetShipKey(t, s), "");
            if (Strings::IsBlank(stored)) continue;
            if (SkirmishShip ship = FindStoredShip(stored)) team->Ships.push_back(std::move(ship));
        }
        teams.push_back(std::move(team));
    }
    SetTeams(std::move(teams));
    FillTeamsToCapacity();
    SetPlayerShipToFirstShip();
}

// The first visit gets a default line-up and is recorded as made; later visits load the stored
// teams. If these hold no usable ship, the defaults step in, so the screen does not open empty.
void SkirmishSetupScreen::PopulateInitialTeams() {
    if (Preferences::GetInt(VisitedKey, 0) != 0) {
        LoadShipSelection();
        if (!HasSelectedAnyShips()) SetDefaultShipSelection();
    } else {
        SetDefaultShipSelection();
        Preferences::SetInt(VisitedKey, 1);
        Preferences::Save();
    }
    // Needed for the default line-ups, which come without a player's ship marked.
    SetPlayerShipToFirstShip();
}

// Starting the battle

void SkirmishSetupScreen::TryPlay() {
    // Both sides need a ship. Play has no such check, so its callers must make sure of it, as the
    // sector screen does through its button.
    if (CountFriendlyShips() <= 0 || CountHostileShips() <= 0) return;
    SaveShipSelectionToPrefs();
    PlaySkirmish();
}

void SkirmishSetupScreen::ChooseSector() { ScreenNavigatorExtensions::Show<SkirmishSceneSelectUI>(); }

// The selection is saved before launching, so it is stored even if the loading replaces this
// screen.
void SkirmishSetupScreen::Play() {
    SaveShipSelectionToPrefs();
    PlaySkirmish();
}

void SkirmishSetupScreen::PlaySkirmish() {
    std::vector<SkirmishTeamParams> teams = GetTeamParams();
    GameController::Instance()->LaunchOrigin = EngineLaunchSource::Skirmish;
    const std::vector<Colour>& colours = Limits().DefaultTeamColours;
    for (int i = 0; i < std::ssize(teams); ++i) {
        // With team colours off, all teams share the default colour. With them on, colours go by
        // position, and teams past the end of the colour list keep the one their parameters
        // started with.
        if (!TeamColoursToggle->IsOn())
            teams[i].TeamColor = GameSettings::Current().teamColourSettings->DefaultTeamColour;
        else if (i < std::ssize(colours))
            teams[i].TeamColor = colours[i];
    }
    PlaySkirmish(std::move(teams), SpecificSceneToLoad, IsRandomShipComponents());
}

void SkirmishSetupScreen::PlaySkirmish(std::vector<SkirmishTeamParams> teams, Ref<Sector> scene,
                                       bool randomShipComponents) {
    GameController& game = *GameController::Instance();
    auto data = std::make_shared<SkirmishScenarioData>();
    data->Teams = std::move(teams);
    data->scenarioInfo = game.SkirmishScenarioInfo;
    const auto& sectors = game.GetAllSectors();
    // A given sector wins; otherwise one is drawn at random, and with no sectors at all the
    // scenario carries none.
    data->sector = scene ? scene : sectors.empty() ? Ref<Sector>() : CollectionExtensions::GetRandom(sectors);
    data->RandomShipComponents = randomShipComponents;
    // A fresh seed is drawn for each launch, so repeating the same teams does not repeat the same
    // seed by design.
    data->CustomSeed = Random::Range(0, MaxInt);
    PlaySkirmish(std::move(data));
}

void SkirmishSetupScreen::PlaySkirmish(std::shared_ptr<SkirmishScenarioData> scenarioData) {
    // Without a registered loader the call does nothing, and the scenario data is simply released.
    if (const Ref<IScenarioLoader> loader = Port<IScenarioLoader>::Get())
        loader->TryLoadScenario(std::move(scenarioData));
}

void SkirmishSetupScreen::PlayRandomSkirmish() {
    const std::vector<Ref<SkirmishScenarioParams>> lineUps = GameController::Instance()->GetInstantActionsShipSets();
    if (lineUps.empty()) return Log::Warning("There are no ready-made skirmishes");
    // Uses the line-up's teams as they are: the teams on the screen, their colours and the stored
    // selection play no part, and the empty sector leads to a random one.
    PlaySkirmish(CollectionExtensions::GetRandom(lineUps)->Teams, {}, false);
}
