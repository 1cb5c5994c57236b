/*
 * Shows factions in a filtered, sorted list, with details of the selected one. refresh passes the
 * engine's factions through ShouldShowFactionInList and the sorter, then fills the detail panel; a
 * filter toggle or the sorter's Applying event leads back to it. Between refreshes, update ticks
 * the visible rows, the bounty on the player and the comms button, so that changes in standing
 * show without rebuilding the list. Standing and colours are measured against the local faction,
 * which is looked up on each use and may be null.
 */
#include "UI/Screens/Factions/FactionsScreen.h"

#include "Common/Factions/Neutrality.h"
#include "Engine/Comms/CommsHelper.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/People/Person.h"
#include "Engine/Text/RigRichTextHelper.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Text/TextUtils.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"

DESCRIBE(FactionsScreenSorter) { schema.Fields(FIELD(SortMode)); }
DESCRIBE(FactionsSortModeButton) {}
DESCRIBE(FactionsList) { schema.Fields(FIELD(DiplomacyUI)); }
DESCRIBE(FactionListItemNew) {
    schema.Fields(REQUIRED(NameLabel), REQUIRED(NeutralityLabel), REQUIRED(HostileGraphic), REQUIRED(OpinionBarRoot),
                  REQUIRED(OpinionBarBackgroundImage), REQUIRED(OpinionBarForegroundImage));
}
DESCRIBE(FactionsScreen) {
    schema
        .Fields(FIELD(MinOpinionBarScale), FIELD(FriendsOpinionTheshold), FIELD(EnemiesOpinionTheshold),
                FIELD(MaxFactionsInFriendsList), FIELD(FactionsTextListWarText), FIELD(FactionsTextListAlliedText),
                REQUIRED(ItemList), REQUIRED(Sorter), REQUIRED(ShowMinorFactionsToggle), REQUIRED(ShowBanditsToggle),
                REQUIRED(ShowFreelancersToggle), REQUIRED(CommsButton), REQUIRED(FactionInfoRoot),
                REQUIRED(FactionReputationRoot), REQUIRED(FactionTypeRoot), REQUIRED(FactionHomeSectorRoot),
                REQUIRED(BountyPlacedOnPlayerRoot), REQUIRED(FactionInfoNameLabel),
                REQUIRED(FactionInfoDescriptionLabel), REQUIRED(FactionTypeLabel), REQUIRED(FactionHomeSectorLabel),
                REQUIRED(FactionLeaderLabel), REQUIRED(FactionWealthLabel), REQUIRED(FactionPowerLabel),
                REQUIRED(FactionReputationLabel), REQUIRED(BountyPlacedOnFactionLabel),
                REQUIRED(BountyPlacedOnPlayerLabel), REQUIRED(FriendsLabel), REQUIRED(EnemiesLabel))
        .Actions(ACTION(CommsButtonClick));
}

namespace {

Ref<Faction> LocalFaction() { return EngineKVO::Instance()->GetLocalFaction(); }

// Prefers the short name and falls back to the long one. The reference points into the faction, so
// it must not outlive it; GetFactionList takes a copy before adding to it.
const std::string& NameOf(const Faction& faction) {
    return faction.ShortName.empty() ? faction.Name : faction.ShortName;
}

// Null means that there is nobody to talk to: no faction, the player's own, or one without a
// leader. The button's state and its click both ask here, so they follow the same rule.
std::shared_ptr<ICommsHandler> CommsHandlerOf(const Ref<Faction>& faction) {
    if (!faction || faction == LocalFaction() || !faction->GetLeaderPerson()) return nullptr;
    return CommsHelper::TryGetCommsHandlerFromPerson(faction->GetLeaderPerson());
}

}  // namespace

// Sorting

std::vector<std::string> FactionsScreenSorter::GetSortOptionNames() const {
    std::vector<std::string> names;
    // The options come from the enum's name table, so a new sort mode appears here by itself, but
    // Sort needs a case of its own to give it keys.
    for (const EnumTable::Entry& entry : NamesOf(FactionsSortMode{}).GetEntries())
        names.push_back(TextUtils::FromTitleCase(entry.Name));
    return names;
}

void FactionsScreenSorter::Sort(std::vector<Ref<Faction>>& factions) const {
    const Ref<Faction> local = LocalFaction();
    // Multiplies the comparison result, so a negative value reverses the list while equal factions
    // stay equal.
    const int order = static_cast<int>(SortOrder);
    // Keys are worked out once per faction before sorting, so that the comparisons see fixed
    // values and the lookups are not repeated for each pair.
    std::map<Ref<Faction>, double> keys;
    std::map<Ref<Faction>, std::string> names;
    for (const Ref<Faction>& faction : factions) {
        switch (SortMode) {
            // Negated so that the largest comes first when the order is positive: net worths of
            // 500 and 200 become -500 and -200, and -500 sorts ahead. Wealth works the same way.
            case FactionsSortMode::Power: keys[faction] = -static_cast<double>(faction->GetCachedNetWorth()); break;
            case FactionsSortMode::Wealth: keys[faction] = -static_cast<double>(faction->GetCredits()); break;
            case FactionsSortMode::Name: names[faction] = faction->GetLongNameElseShort(); break;
            case FactionsSortMode::Opinion: {
                // There is no opinion to compare without a local faction, so the names are used
                // instead.
                if (!local) {
                    names[faction] = faction->GetLongNameElseShort();
                    break;
                }
                keys[faction] = GetFactionOpinionSortValue(*faction, *local);
                break;
            }
        }
    }
    // Must match the cases above that fill names. If the two disagreed, the comparison would read
    // missing entries, find them all equal and leave the list unsorted.
    const bool byName = SortMode == FactionsSortMode::Name || (SortMode == FactionsSortMode::Opinion && !local);
    // Stable, so factions with equal keys keep the order they came in. Equal keys give 0, which is
    // not below 0, as the sort requires of its comparison.
    std::stable_sort(factions.begin(), factions.end(), [&](const Ref<Faction>& a, const Ref<Faction>& b) {
        const int compared = byName ? names[a].compare(names[b]) : (keys[a] < keys[b] ? -1 : keys[a] > keys[b] ? 1 : 0);
        return compared * order < 0;
    });
}

float FactionsScreenSorter::GetFactionOpinionSortValue(const Faction& faction, const Faction& targetFaction) {
    const Neutrality standing = faction.GetNeutralityWithInternal(Ref(targetFaction));
    return faction.GetOpinion(Ref(targetFaction)) + (standing == Neutrality::Allied    ? 10.0f
                                                     : standing == Neutrality::Hostile ? -10.0f
                                                                                       : 0.0f);
}

// Rows

void FactionListItemNew::Refresh() {
    if (!Item) return;
    const EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Faction> local = engine.GetLocalFaction();
    NameLabel->SetText(FactionExtensions::GetDescriptiveFactionNameIncludingPilotName(*Item, Item->IsFreelancer()));
    NameLabel->SetColour(Item == local ? engine.OwnedColor : engine.GetAttitudeNeutralColor());
    RefreshNeutrality();
    // The player's own faction has no opinion bar, so the row hides it and skips the opinion.
    OpinionBarRoot->SetActive(Item != local);
    if (Item != local) {
        // Remembered so that Tick can tell when the bar needs a new size. Without a local faction
        // the opinion counts as 0.
        oldOpinion = local ? Item->GetOpinion(local) : 0;
        RefreshOpinionBar(oldOpinion);
    }
}

// The light counterpart of Refresh for a row already on show: it updates the standing and bar
// colour, but leaves the name alone and resizes the bar only when the opinion has changed.
void FactionListItemNew::Tick() {
    if (!Item) return;
    const Ref<Faction> local = LocalFaction();
    RefreshNeutrality();
    if (Item == local) return;
    const float opinion = local ? Item->GetOpinion(local) : 0;
    // Set on each tick, as the standing can change while the opinion stays the same.
    OpinionBarForegroundImage->SetColour(EngineKVO::Instance()->GetFactionHostilityColor(Item, local));
    // An exact comparison is enough, since it only asks whether the value differs from the last
    // one drawn.
    if (opinion != oldOpinion) {
        oldOpinion = opinion;
        RefreshOpinionBar(opinion);
    }
}

void FactionListItemNew::RefreshNeutrality() {
    const EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Faction> local = engine.GetLocalFaction();
    // The player's own row, and all rows when there is no local faction, count as neutral, which
    // hides the label and the hostile mark.
    const Neutrality standing = local && Item != local ? Item->GetNeutralityWith(local) : Neutrality::Neutral;
    NeutralityLabel->GetObject().SetActive(standing != Neutrality::Neutral);
    HostileGraphic->SetEnabled(standing == Neutrality::Hostile);
    if (standing == Neutrality::Allied) {
        NeutralityLabel->SetText("Allied");
        NeutralityLabel->SetColour(engine.AlliedColor);
    } else if (standing == Neutrality::Hostile) {
        NeutralityLabel->SetText("Hostile");
        NeutralityLabel->SetColour(engine.HostilityColor);
    }
}

// Draws the opinion as a bar growing from one point to either side, where half the background's
// width stands for a full opinion. With a background 200 wide, an opinion of -0.5 gives a bar 50
// wide.
void FactionListItemNew::RefreshOpinionBar(float opinion) {
    opinion = std::clamp(opinion, -1.f, 1.f);
    const Ref<FactionsList> list = GetParentListBase().As<FactionsList>();
    // Rows reach the screen's setting through their list; 6 is used when the list or its screen is
    // not set.
    const float minimum = list && list->DiplomacyUI ? list->DiplomacyUI->MinOpinionBarScale : 6;
    WidgetRect& bar = WidgetRect::Of(*OpinionBarForegroundImage);
    const float half = WidgetRect::Of(*OpinionBarBackgroundImage).GetWidth() * 0.5f;
    // The minimum keeps a bar for opinions near zero, which would otherwise have almost no width.
    bar.SetWidth(std::max(std::abs(opinion) * half, minimum));
    // The pivot picks the side: 0 fixes the left edge so the bar grows to the right, and 1 fixes
    // the right edge so it grows to the left. An opinion of exactly 0 counts as positive.
    bar.SetPivot({opinion >= 0 ? 0.f : 1.f, bar.GetPivot().y});
    OpinionBarForegroundImage->SetColour(EngineKVO::Instance()->GetFactionHostilityColor(Item, LocalFaction()));
}

// The screen

bool FactionsScreen::GetShowMinorFactions() const { return ShowMinorFactionsToggle->IsOn(); }
void FactionsScreen::SetShowMinorFactions(bool value) { ShowMinorFactionsToggle->SetOn(value); }
bool FactionsScreen::GetShowBandits() const { return ShowBanditsToggle->IsOn(); }
void FactionsScreen::SetShowBandits(bool value) { ShowBanditsToggle->SetOn(value); }
bool FactionsScreen::GetShowFreelancers() const { return ShowFreelancersToggle->IsOn(); }
void FactionsScreen::SetShowFreelancers(bool value) { ShowFreelancersToggle->SetOn(value); }

void FactionsScreen::awake() {
    EngineScreen::awake();
    // Gives the rows a way to reach this screen's bar setting, unless the list was already given a
    // screen.
    if (!ItemList->DiplomacyUI) ItemList->DiplomacyUI = this;
    ItemList->SelectedItemChanged.Subscribe(*this, [this](auto&, auto, auto) { RefreshCurrentItemData(); });
    Sorter->Applying.Subscribe(*this, [this](auto&) { Refresh(); });
    CommsButton->Clicked.Subscribe(*this, &Self::CommsButtonClick);
}

void FactionsScreen::Init() {
    // A second call must not subscribe again, or one toggle change would rebuild the list twice.
    // Toggle values set before the first call do not reach OnFilterChanged.
    if (isInitialised) return;
    isInitialised = true;
    for (const Ref<Toggle>& toggle : {ShowMinorFactionsToggle, ShowBanditsToggle, ShowFreelancersToggle})
        toggle->ValueChanged.Subscribe(*this, [this](bool) { OnFilterChanged(); });
}

void FactionsScreen::OnFilterChanged() {
    Refresh();
    // Comes after the refresh, so that the scroll position is reset for the newly filtered items.
    ItemList->ResetScrollPosition();
}

bool FactionsScreen::ShouldShowFactionInList(Faction& faction) const {
    const Ref<Faction> local = LocalFaction();
    // The player's own faction is listed whatever the filters say, so it is tested before them.
    if (Ref(&faction) == local) return true;
    // Other factions appear only if the local faction has an attitude to them; with no local
    // faction the list stays empty.
    if (!local || !local->HasAttitudeToFaction(&faction)) return false;
    // The first kind that matches decides, so the order matters: a minor bandit follows the bandit
    // toggle and a minor freelancer the freelancer toggle, not the one for minor factions.
    if (faction.IsFreelancer()) return GetShowFreelancers();
    if (faction.factionType == FactionType::Bandit) return GetShowBandits();
    if (faction.IsMinor()) return GetShowMinorFactions();
    return true;
}

void FactionsScreen::RefreshItemList() {
    std::vector<Ref<Faction>> shown;
    for (const Ref<Faction>& faction : EngineKVO::Instance()->GetFactions())
        if (faction && ShouldShowFactionInList(*faction)) shown.push_back(faction);
    Sorter->Sort(shown);
    ItemList->SetItems(std::move(shown));
}

void FactionsScreen::refresh() {
    EngineScreen::refresh();
    RefreshItemList();
    RefreshCurrentItemData();
}

void FactionsScreen::update() {
    EngineScreen::update();
    ItemList->TickVisibleItems();
    RefreshBountyPlacedOnPlayer();
    RefreshCommsButtonEnabled();
}

bool FactionsScreen::ShouldShowFactionInEnemiesOrAlliesList(Faction& faction, Faction& other,
                                                            bool hideMinorFreelancers) {
    // Matched by short name rather than by faction type, and before the alliance test, so even an
    // allied faction of that name is left out.
    if (other.ShortName == "Bandits") return false;
    const bool allied = other.GetNeutralityWith(&faction) == Neutrality::Allied;
    // With the flag set, only a faction that is both a freelancer and minor is dropped, and an
    // alliance keeps even that one in the list.
    return allied || !(hideMinorFreelancers && other.IsFreelancer() && other.IsMinor());
}

// Candidates are chosen by opinion alone, so a friend may be at war with the faction and an enemy
// may be its ally. Such contradictions are sorted to the front, and the rest follow by rising net
// worth.
std::vector<Ref<Faction>> FactionsScreen::GetFriendsOrEnemies(Faction& faction, bool friends) const {
    std::vector<Ref<Faction>> candidates = friends
                                               ? faction.GetKnownFactionsWithOpinionGreaterThan(FriendsOpinionTheshold)
                                               : faction.GetKnownFactionsWithOpinionLessThan(EnemiesOpinionTheshold);
    std::erase_if(candidates, [&](const Ref<Faction>& other) {
        return !other || !ShouldShowFactionInEnemiesOrAlliesList(faction, *other, true);
    });
    // The flag marks the contradiction and the number is the net worth. Among friends, A at peace
    // with 100, B at war with 900 and C at peace with 50 come out as B, C, A.
    std::map<Ref<Faction>, std::pair<bool, int64_t>> keys;
    for (const Ref<Faction>& other : candidates)
        keys[other] = {friends ? faction.IsHostileToOrAlwaysHostileTo(other) : faction.IsAlliedTo(other),
                       other->GetCachedNetWorth()};
    std::stable_sort(candidates.begin(), candidates.end(), [&](const Ref<Faction>& a, const Ref<Faction>& b) {
        if (keys[a].first != keys[b].first) return keys[a].first;
        return keys[a].second < keys[b].second;
    });
    return candidates;
}

std::string FactionsScreen::GetFactionList(Faction& faction, const std::vector<Ref<Faction>>& others) const {
    if (others.empty()) return "None";
    const Ref<Faction> local = LocalFaction();
    std::string text;
    // Caps the names written out: with 8 factions and a limit of 5, five names are followed by " +
    // 3 others". The sort order above thus decides which ones are named.
    const int shown = std::min(static_cast<int>(others.size()), MaxFactionsInFriendsList);
    for (int i = 0; i < shown; ++i) {
        Faction& other = *others[i];
        std::string name = NameOf(other);
        // War is tested first, so it wins if both tests hold. The mark tells how the other faction
        // stands to the selected one, while the colour applied below tells how it stands to the
        // player.
        if (faction.IsHostileToOrAlwaysHostileTo(&other))
            name += " " + FactionsTextListWarText;
        else if (faction.IsAlliedTo(&other))
            name += " " + FactionsTextListAlliedText;
        if (i > 0) text += ", ";
        text += RigRichTextHelper::Color(name, EngineKVO::Instance()->GetFactionHostilityColor(&other, local));
    }
    if (static_cast<int>(others.size()) > shown)
        text += Format(" + {0} others", static_cast<int>(others.size()) - shown);
    return text;
}

void FactionsScreen::RefreshCurrentItemData() {
    const Ref<Faction> faction = GetCurrentItem();
    FactionInfoRoot->SetActive(static_cast<bool>(faction));
    // Stops here because the lines below dereference the faction. The friends and enemies labels
    // get dashes, so that they do not keep the previous selection's names.
    if (!faction) {
        FriendsLabel->SetText("-");
        EnemiesLabel->SetText("-");
        return;
    }
    const bool isOwn = faction == LocalFaction();
    BountyPlacedOnFactionLabel->SetText(TextFormattingHelper::FormatCreditsWithDashForZero(
        BountyHelper::GetTotalBountyPlacedOnFaction(*faction), true));
    // update repeats this call and the next one, but making them here brings the panel up to date
    // along with the new selection.
    RefreshBountyPlacedOnPlayer();
    RefreshCommsButtonEnabled();
    FriendsLabel->SetText(GetFactionList(*faction, GetFriendsOrEnemies(*faction, true)));
    EnemiesLabel->SetText(GetFactionList(*faction, GetFriendsOrEnemies(*faction, false)));
    FactionReputationRoot->SetActive(true);
    // Type and home sector are shown only for other factions.
    FactionTypeRoot->SetActive(!isOwn);
    FactionHomeSectorRoot->SetActive(!isOwn);
    FactionInfoNameLabel->SetText(faction->Name);
    FactionInfoDescriptionLabel->SetText(faction->Description);
    FactionWealthLabel->SetText(FactionExtensions::GetWealthLevelDescription(*faction));
    FactionPowerLabel->SetText(FactionExtensions::GetPowerLevelDescription(*faction));
    FactionReputationLabel->SetText(faction->GetReputationDescription());
    FactionHomeSectorLabel->SetText(FactionExtensions::GetHomeSectorNameForPlayer(*faction));
    FactionLeaderLabel->SetText(
        faction->GetLeaderPerson() ? faction->GetLeaderPerson()->GetNameAndTitleOrFullRank(false) : std::string("-"));
    FactionTypeLabel->SetText(faction->GetFactionTypeDescription());
}

void FactionsScreen::RefreshBountyPlacedOnPlayer() {
    const Ref<Faction> faction = GetCurrentItem();
    const Ref<Faction> local = LocalFaction();
    // Counts what the selected faction has placed on the player's. It is 0 with no selection, no
    // local faction or the player's own faction selected, and a 0 hides the whole entry.
    const int bounty = faction && local && faction != local
                           ? BountyHelper::GetTotalBountyPlacedOnFactionByFaction(*local, *faction)
                           : 0;
    BountyPlacedOnPlayerRoot->SetActive(bounty > 0);
    if (bounty > 0) BountyPlacedOnPlayerLabel->SetText(TextFormattingHelper::FormatCredits(bounty, true));
}

void FactionsScreen::RefreshCommsButtonEnabled() {
    // Checked on updates as well as on selection, since whether the leader can be contacted may
    // change while the screen is open.
    CommsButton->SetInteractable(static_cast<bool>(CommsHandlerOf(GetCurrentItem())));
}

void FactionsScreen::CommsButtonClick() {
    // Asks for the handler again instead of relying on the button's state, which may date from an
    // earlier update. If there is none by now, the click does nothing.
    if (const std::shared_ptr<ICommsHandler> handler = CommsHandlerOf(GetCurrentItem()))
        CommsHelper::OpenCommsWithHandler(handler, LocalFaction());
}
