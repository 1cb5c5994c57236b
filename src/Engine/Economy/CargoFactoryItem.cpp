/*
 * Runs one recipe of a station's factory as a small state machine driven by Update. An idle item
 * waits until the hold has all the inputs, takes them out at once and starts producing. When the
 * time is up it pays any consumer revenue and adds the outputs, or waits with the finished batch
 * until there is room. It then looks for the next batch's inputs straight away. The hold is shared
 * with whatever else uses the station's cargo bay, so stock and space are checked again at each
 * start and finish.
 */
#include "Engine/Economy/CargoFactoryItem.h"

#include "Common/Factions/FactionTransactionTaxType.h"
#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Diagnostics/EngineDebugInfo.h"
#include "Engine/Diagnostics/EngineStats.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Economy/TraderCargoTrimmer.h"
#include "Engine/Economy/UnitCargoFactory.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"

namespace {

// The least time between two updates of an item, and the least progress that a producing update
// adds.
constexpr float ProductionStepTime = 2;

float VolumeOfEntries(const std::vector<CargoFactoryProfileItemComponent>& entries) {
    float volume = 0;
    for (const auto& entry : entries) volume += entry.cargoClass->Volume * static_cast<float>(entry.Quantity);
    return volume;
}

// Drops entries without a cargo class or with a quantity of zero or less, so the rest of the class
// can dereference cargoClass unchecked and never adds where it should take.
CargoFactoryProfileItem WithoutBlankEntries(CargoFactoryProfileItem recipe) {
    const auto isBlank = [](const CargoFactoryProfileItemComponent& entry) {
        return !entry.cargoClass || entry.Quantity <= 0;
    };
    std::erase_if(recipe.Inputs, isBlank);
    std::erase_if(recipe.Outputs, isBlank);
    return recipe;
}

}  // namespace

// The volumes are worked out from the cleaned profile, not from the argument, which has been moved
// from. Members initialise in order of declaration, so profile must be declared before both
// volumes.
CargoFactoryItem::CargoFactoryItem(CargoFactoryProfileItem recipe, UnitCargoFactory& owner)
    : cargoFactory(owner),
      profile(WithoutBlankEntries(std::move(recipe))),
      cargoVolumeForInputs(VolumeOfEntries(profile.Inputs)),
      cargoVolumeForOutputs(VolumeOfEntries(profile.Outputs)) {}

void CargoFactoryItem::Update(float elapsedTime) {
    if (Time::Now() <= nextUpdateTime) return;
    switch (state) {
        case CargoFactoryItemState::Idle: UpdateIdle(); break;
        case CargoFactoryItemState::Producing:
            // Updates in between are skipped, so a short frame time counts as the full step: 0.02
            // adds 2, while 5 adds 5. With a production time of 10, five steps of 2 reach 10,
            // which is not yet more than 10, and the sixth finishes the batch.
            productionElapsed += std::max(elapsedTime, ProductionStepTime);
            if (productionElapsed > profile.ProductionTime) TryProduce();
            break;
        case CargoFactoryItemState::ProducedWaitingForFreeSpace: TryProduce(); break;
    }
    nextUpdateTime = Time::Now() + ProductionStepTime;
}

void CargoFactoryItem::UpdateIdle() {
    // Time holds still for a frame, so a hold that changed after a look in the same frame has its change dated no
    // earlier than the look, and is looked through again.
    if (GetCargoBay().GetLastChangedTime() < inputsShortAt) return;
    if (!HasEnoughInput()) {
        // Remembers when the hold fell short, so the recipe is not checked again until the hold
        // changes. After a look at 60, a last change at 50 skips the check, and one at 60 or 70
        // repeats it.
        inputsShortAt = Time::Now();
        return;
    }
    state = CargoFactoryItemState::Producing;
    // Inputs leave the hold when production starts, so later sales from the hold cannot stop a
    // batch that is under way.
    ProcessInputs();
    TrimCargoWhenNeeded();
}

void CargoFactoryItem::ProcessInputs() {
    for (const CargoFactoryProfileItemInput& input : profile.Inputs) {
        EngineKVO::Instance()->OnCargoConsumed(cargoFactory->GetUnit()->GetFaction(), *input.cargoClass,
                                               input.Quantity);
        GetCargoBay().AddToCargo(*input.cargoClass, -input.Quantity);
    }
}

void CargoFactoryItem::TrimCargoWhenNeeded() {
    EngineKVO& engine = *EngineKVO::Instance();
    const Unit& station = *cargoFactory->GetUnit();
    // Player stations are never trimmed, nor is a station without a trader.
    if (!engine.EconomySettings->TrimTraderCargo || !station.GetCargoTrader() || station.IsOwnedByPlayer()) return;
    if (TraderCargoTrimmer::Trim(*station.GetCargoTrader())) ++engine.DebugInfo->CargoTradersTrimmed;
}

// Space is checked before anything is paid or added, so a blocked batch can be tried again on
// later updates without paying twice. Its inputs are already used up and are not taken again.
void CargoFactoryItem::TryProduce() {
    if (!EnoughSpaceForOutputs()) {
        state = CargoFactoryItemState::ProducedWaitingForFreeSpace;
        return;
    }
    ProvideConsumerRevenue();
    ProduceOutputs();
    // Time beyond the production time is dropped: a batch of 5 finishes at 6, and the extra 1 does
    // not count towards the next.
    productionElapsed = 0;
    state = CargoFactoryItemState::Idle;
    // Lets the next batch start now instead of one step later.
    UpdateIdle();
}

void CargoFactoryItem::ProvideConsumerRevenue() {
    const Ref<Unit> station = cargoFactory->GetUnit();
    // Only a consumer with a faction is paid, by one transaction for each input.
    if (!IsConsumer() || !station->GetFaction()) return;
    for (const CargoFactoryProfileItemInput& input : profile.Inputs) {
        const int revenue =
            input.CalculateConsumerRevenue(*EngineKVO::Instance()->EconomySettings, profile.RevenueMultiplier);
        station->GetFaction()->ApplyTransaction(revenue, FactionTransactionType::Trade, {}, station, input.cargoClass,
                                                {}, FactionTransactionTaxType::None, input.Quantity);
        // Statistics are optional, and player stations are left out because these totals describe
        // NPC factions.
        if (const Ref<EngineStats> stats = EngineKVO::Instance()->Stats; stats && !station->IsOwnedByPlayer())
            stats->AddNpcCreditsPart(station->GetFaction()->factionType, "Trade.Consumed", revenue);
    }
}

void CargoFactoryItem::ProduceOutputs() {
    const Ref<EngineStats> stats = EngineKVO::Instance()->Stats;
    for (const CargoFactoryProfileItemOutput& output : profile.Outputs) {
        GetCargoBay().AddToCargo(*output.cargoClass, output.Quantity, true);
        if (stats) stats->AddCargoProduced(*output.cargoClass, output.Quantity);
    }
}

// A recipe without inputs passes, since all_of is true for an empty list, so such an item starts
// without waiting for stock.
bool CargoFactoryItem::HasEnoughInput() const {
    return std::ranges::all_of(profile.Inputs, [&](const CargoFactoryProfileItemInput& input) {
        return GetCargoBay().HasCargo(*input.cargoClass, input.Quantity);
    });
}

// The whole batch must fit at once: 10 units of volume 0.5 and 4 of volume 2 need 13, and exactly
// 13 free is enough.
bool CargoFactoryItem::EnoughSpaceForOutputs() const { return GetCargoBay().GetFreeSpace() >= cargoVolumeForOutputs; }

bool CargoFactoryItem::HasInputs() const { return !profile.Inputs.empty(); }

bool CargoFactoryItem::HasOutputs() const { return !profile.Outputs.empty(); }

// Requires the owner's unit to have a cargo bay; the result is dereferenced unchecked.
CargoBayComponent& CargoFactoryItem::GetCargoBay() const {
    return *cargoFactory->GetUnitComponents()->GetCargoBayComponent();
}

std::string CargoFactoryItem::ToString() const {
    return Format("[CargoFactoryItem Unit: {0}]", cargoFactory->GetUnit());
}
