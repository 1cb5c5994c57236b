/*
 * Ties a person to the engine, a unit, a faction and an NPC pilot, and keeps both ends of those
 * links in step. Init draws what is missing and registers the person; Cleanup undoes the links in
 * a set order. A person can be aboard a unit without piloting it: currentUnit says where they are,
 * while the ship's holder says who flies. Changes should go through the setters, since these also
 * update the lists and tell the listeners.
 */
#include "Engine/People/Person.h"

#include "Avatars/AvatarProfile.h"
#include "Engine/Comms/DialogBase.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Bounty/FactionBountyItem.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Npcs/NpcPilotSettings.h"
#include "Engine/Ranks/PilotRank.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Speech/DialogProfile.h"
#include "Engine/Speech/SpeechModel.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitController.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Random.h"

DESCRIBE(Person) {
    schema.Fields(FIELD(UniqueId), FIELD(Seed), FIELD(IsMale), FIELD(IsAutoPilot), FIELD(DestroyGameObjectOnKill),
                  FIELD(Deaths), FIELD(CustomName), FIELD(CustomShortName), FIELD(CustomTitle), FIELD(Rank),
                  FIELD(Properness), FIELD(Aggression), FIELD(Greed), FIELD(avatarProfile), FIELD(dialogProfile),
                  FIELD(CommsHandler), FIELD(faction), FIELD(npcPilot), FIELD(kills));
}

void Person::Init() {
    if (hasInit) return;
    hasInit = true;
    // A seed that is already set is kept, since the portrait is drawn from it.
    if (Seed < 0) AssignRandomSeed();
    FindNpcPilot();
    SetEngine(EngineKVO::Instance());
    if (npcPilot) npcPilot->Init();
    // The faction can be in place without its bookkeeping, through a described field or
    // SetFactionOnly, so the person joins its pilots here.
    if (faction) OnFactionChanged({});
    // Swaps the profile for the one that the engine holds under the same id, which is why the
    // engine must be set by now.
    if (dialogProfile) dialogProfile = engine->GetDialogProfileById(dialogProfile->UniqueId);
    RefreshName();
}

void Person::SetEngine(Ref<EngineKVO> value) {
    if (value == engine) return;
    if (engine) engine->DeregisterPerson(*this);
    engine = value;
    if (!engine) return;
    // Drawn once and kept if the person later moves to another engine. It comes before
    // registration, so that the engine sees the final id.
    if (UniqueId < 0) UniqueId = engine->GetUniquePersonId();
    engine->RegisterPerson(*this);
}

void Person::FindNpcPilot() {
    if (!npcPilot) npcPilot = GetComponent<NpcPilot>();
}

void Person::AssignRandomSeed() { Seed = Random::Range(0, MaxInt); }

bool Person::IsLocalPlayer() const { return engine && engine->GetLocalPerson() == this; }

void Person::SetCurrentUnit(Ref<Unit> value) {
    if (value == currentUnit) return;
    // Null passes and takes the person off their unit; a unit without a holder is refused and
    // leaves everything as it was.
    if (value && !value->GetComponents()) {
        Log::Error("Cannot place a pilot on a unit without UnitComponentHolder component");
        return;
    }
    SetCurrentUnitInternal(value);
    SetParent();
}

void Person::SetCurrentUnitInternal(Ref<Unit> value) {
    // Swapped first, so that whatever is notified below and asks for the current unit already gets
    // the new one.
    const Ref<Unit> oldUnit = std::exchange(currentUnit, value);
    const Ref<UnitComponentHolder> oldShip = oldUnit ? oldUnit->GetComponents() : nullptr;
    const Ref<UnitComponentHolder> newShip = value ? value->GetComponents() : nullptr;

    if (oldShip) std::erase(oldShip->people, Ref(this));
    if (IsLocalPlayer()) engine->NotifyLocalPlayerChangedCurrentUnit(oldUnit);
    if (newShip) newShip->people.push_back(this);
    if (npcPilot) npcPilot->SetCurrentUnitComponents(newShip);
    if (value && faction && faction->Intel) faction->Intel->DiscoverUnit(value);
    // The old seat is cleared last. IsPilot goes by currentUnit, so while this runs it already
    // answers for the new unit, not for the one being left.
    if (oldShip && oldShip->GetPilotPerson() == this) oldShip->SetPilotPerson({});
}

void Person::SetParent() {
    // Without a unit the person's object loses its parent. The pose is then zeroed, which puts a
    // person aboard at the unit's own origin.
    GetObject().SetParent(currentUnit ? &currentUnit->GetObject() : nullptr, Keep::LocalPose);
    GetObject().SetLocalPosition({});
    GetObject().SetLocalRotation({});
}

void Person::FindCurrentUnit() { SetCurrentUnit(GetComponentInParent<Unit>()); }

Ref<Unit> Person::GetRootUnit() const { return Unit::GetRoot(currentUnit); }

Ref<Sector> Person::GetSector() const {
    // The build stops if a changed field breaks up either 16-byte block. An id that starts 12
    // bytes after the faction still fits; one at 16 would not. The checks sit inside a member
    // because the fields are private.
    static_assert(offsetof(Person, currentUnit) % 16 == 0 &&
                  offsetof(Person, npcPilot) == offsetof(Person, currentUnit) + sizeof(Ref<Unit>));
    static_assert(offsetof(Person, faction) % 16 == 0 &&
                  offsetof(Person, UniqueId) + sizeof(int) <= offsetof(Person, faction) + 16);
    return currentUnit ? currentUnit->GetSector() : nullptr;
}

// The first test must stay first: a person aboard nothing has no sector to ask.
bool Person::IsInActiveSector() const { return IsActiveInGame() && GetSector()->IsActive(); }

bool Person::IsActiveInGame() const { return static_cast<bool>(GetSector()); }

// A person without a faction matches a root unit without one.
bool Person::IsRootUnitSameFaction() const { return currentUnit && GetRootUnit()->GetFaction() == faction; }

bool Person::IsPilot() const { return currentUnit && UnitExtensions::GetPilot(*currentUnit) == this; }

void Person::SetIsPilot(bool value) {
    const Ref<UnitComponentHolder> ship = currentUnit ? currentUnit->GetComponents() : nullptr;
    if (value) {
        if (ship)
            ship->SetPilotPerson(this);
        else
            Log::Error("Cannot set pilot as no current unit or unit is not pilottable");
    } else if (IsPilot()) {
        if (npcPilot) npcPilot->SetCurrentUnit({});
        ship->SetPilotPerson({});
    }
}

Ref<Unit> Person::GetPilottedUnit() const { return IsPilot() ? currentUnit : nullptr; }

void Person::NotifyPilotStatusChanged(UnitComponentHolder& ship) {
    if (IsLocalPlayer()) {
        // A ship takes the player's faction when the player takes its controls, and is not given
        // another here when they let go.
        if (IsPilot()) currentUnit->SetFaction(faction);
        // Asks the ship that changed rather than IsPilot, which answers for the current unit and
        // may mean a different ship.
        engine->NotifyLocalPlayerChangedPilotting(ship, ship.GetPilotPerson() == this);
    } else if (npcPilot) {
        npcPilot->OnPilotStatusChanged(IsPilot());
    }
}

void Person::OnPilotStatusChanging(UnitComponentHolder& ship) {
    if (npcPilot) npcPilot->OnPilotStatusChanging(ship);
}

void Person::SetFaction(Ref<Faction> value) {
    // The exchange stores the new faction and hands over the old one, so OnFactionChanged finds
    // the new one in the field.
    if (value != faction) OnFactionChanged(std::exchange(faction, value));
}

void Person::OnFactionChanged(Ref<Faction> oldFaction) {
    if (oldFaction) oldFaction->RemovePilot(*this);
    if (faction) faction->AddPilot(*this);
    // Raised once both factions' pilot lists are up to date, so that listeners see the finished
    // change.
    FactionChanged.Raise(*this, oldFaction, faction);
}

void Person::AddKill() {
    ++kills;
    const Ref<NpcPilotSettings> skills = npcPilot ? npcPilot->GetSettings() : nullptr;
    // Each kill sharpens an NPC pilot until 1: from 0.98, a step of 0.05 ends at 1, not 1.03. A
    // value already at 1 or above is left alone, so the clamp never lowers it.
    if (skills && skills->GetCombatEfficiency() < 1)
        skills->SetCombatEfficiency(Clamp01(skills->GetCombatEfficiency() +
                                            GameSettings::Current().gameplaySettings->CombatEfficiencyChangePerKill));
}

int Person::GetTotalBounty() const {
    // Two bounties of 2,000,000,000 make 4,000,000,000, more than an int holds, so the sum stays
    // in 64 bits until the end.
    int64_t total = 0;
    for (const auto& item : EngineKVO::Instance()->GetBountiesOnPerson(*this))
        if (item->IsValid()) total += item->Bounty;
    return SaturateToInt(total);
}

bool Person::TryKill() {
    if (!EngineKVO::Instance()->OnAboutToKillPerson(*this)) return false;
    Kill();
    return true;
}

void Person::Kill() {
    if (IsLocalPlayer()) engine->NotifyLocalPlayerKilled();
    ++Deaths;
    TryRemoveSpeedModelRequests();
    // Without the flag, Kill itself leaves the person's object in place with one more death
    // counted.
    if (DestroyGameObjectOnKill) SafeDestroy();
}

void Person::TryRemoveSpeedModelRequests() {
    if (const Ref<SpeechModel> speech = engine ? SpeechModel::OfFlightView() : nullptr)
        speech->RemoveRequestsFromPilotWhereNotDeathMessage(*this);
}

// The engine goes last: dropping speech requests needs it, and leaving a unit notifies it when the
// person is the local player.
void Person::Cleanup() {
    if (npcPilot) npcPilot->SafeDestroy();
    TryRemoveSpeedModelRequests();
    SetFaction({});
    SetCurrentUnit({});
    SetEngine({});
}

void Person::SafeDestroy() {
    Cleanup();
    Destroy(GetObject());
}
