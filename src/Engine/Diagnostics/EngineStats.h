#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Platform/Scene/Component.h"

class CargoClass;
class Faction;
class Unit;
class UnitClass;
enum class FactionType;
enum class FactionTransactionType;
enum class FleetOrderType;
enum class UnitType;

// What has become of one kind of cargo, or of all cargo: volumes, and values at base price.
struct StatsCargo {
    double BoughtByAIVolume = 0;
    std::int64_t BoughtByAIValue = 0;
    double SoldByAIVolume = 0;
    std::int64_t SoldByAIValue = 0;
    Ref<CargoClass> CargoType;  // none for all cargo
    double ConsumedVolume = 0;
    std::int64_t ConsumedValue = 0;
    double MinedVolume = 0;
    std::int64_t MinedValue = 0;
    double ProducedVolume = 0;
    std::int64_t ProducedValue = 0;
    double TrimmedVolume = 0;
    std::int64_t TrimmedValue = 0;
};

// Totals over the whole universe, for balancing the economy; god mode shows them. They are not saved.
class EngineStats : public Component {
    COMPONENT(EngineStats, Component)

public:
    struct RetiredFactionInfo {
        std::string Name;
        FactionType factionType;
        double TimeOfRetire = 0;
        int NumShipsBuilt = -1;  // -1 for a faction that kept no statistics
        int NumShipsLost = -1;
    };

    double TotalHullDamageReceived = 0;
    double TotalShieldDamageReceived = 0;

    void Init();

    void AddCargoProduced(const CargoClass& cargo, int quantity) {
        AddCargo(&StatsCargo::ProducedVolume, &StatsCargo::ProducedValue, cargo, quantity);
    }
    void AddCargoConsumed(const CargoClass& cargo, int quantity) {
        AddCargo(&StatsCargo::ConsumedVolume, &StatsCargo::ConsumedValue, cargo, quantity);
    }
    void AddCargoBoughtByAI(const CargoClass& cargo, int quantity) {
        AddCargo(&StatsCargo::BoughtByAIVolume, &StatsCargo::BoughtByAIValue, cargo, quantity);
    }
    void AddCargoSoldByAI(const CargoClass& cargo, int quantity) {
        AddCargo(&StatsCargo::SoldByAIVolume, &StatsCargo::SoldByAIValue, cargo, quantity);
    }
    void AddCargoMined(const CargoClass& cargo, int quantity) {
        AddCargo(&StatsCargo::MinedVolume, &StatsCargo::MinedValue, cargo, quantity);
    }
    void AddCargoTrimmed(const CargoClass& cargo, int quantity) {
        AddCargo(&StatsCargo::TrimmedVolume, &StatsCargo::TrimmedValue, cargo, quantity);
    }
    const StatsCargo& GetCargoStats(int cargoClassId) const { return cargoStats.at(cargoClassId); }
    const StatsCargo& GetAllCargoStats() const { return allCargoStats; }

    void AddDamageInflicted(float damage) { TotalHullDamageReceived += damage; }
    void AddDestroyedUnit(const Unit& unit);
    int GetDestroyedUnitCountByClass(const UnitClass& unitClass) const;
    int GetDestroyedUnitCountByType(UnitType type) const;
    const std::map<int, int>& GetDestroyedUnitCountsByClass() const { return destroyedUnitCountsByClass; }
    const std::map<UnitType, int>& GetDestroyedUnitsByType() const { return destroyedUnitCountsByType; }

    void AddRetiredFaction(const Faction& faction);
    int GetRetiredFactionCount(FactionType exactType) const;
    const std::vector<RetiredFactionInfo>& GetRetiredFactionInfos() const { return retiredFactionInfos; }
    void AddShipBuildByAI() { ++shipsBuiltByAI; }
    int GetShipsBuiltByAI() const { return shipsBuiltByAI; }
    // The credits that NPC factions gained or lost, by kind of transaction.
    void AddNpcCredits(const Faction& faction, FactionTransactionType type, int64_t value);
    const std::map<FactionTransactionType, int64_t>& GetNpcCreditsByTransaction() const {
        return npcCreditsByTransaction;
    }
    // The credits that NPC factions gained or lost outside any transaction: those they arose with, those they held
    // when they retired, bounties they placed, and what a transaction asked beyond what an account held or could hold.
    void AddNpcCreditsOutsideTransactions(FactionType factionType, const char* cause, int64_t value);
    const std::map<std::string, int64_t>& GetNpcCreditsOutsideTransactions() const {
        return npcCreditsOutsideTransactions;
    }
    // A part of a kind of transaction told apart, such as the revenue of the goods that a faction's stations consume,
    // a part of its trade: kept by the faction's type only, under "Kind.Part".
    void AddNpcCreditsPart(FactionType factionType, const char* part, int64_t value) {
        if (value != 0) npcCreditsByFactionType[factionType][part] += value;
    }
    // Both of the above by the faction's type, then by the transaction's kind or the cause.
    using CreditsFlowsByFactionType = std::map<FactionType, std::map<std::string, int64_t>>;
    const CreditsFlowsByFactionType& GetNpcCreditsByFactionType() const { return npcCreditsByFactionType; }
    // How often each kind of order became a fleet's active order, the player's fleets left out.
    void AddOrderStarted(FleetOrderType type) { ++ordersStarted[type]; }
    const std::map<FleetOrderType, int>& GetOrdersStarted() const { return ordersStarted; }

private:
    void AddCargo(double StatsCargo::*volume, std::int64_t StatsCargo::*value, const CargoClass& cargo, int quantity);

    StatsCargo allCargoStats;
    std::map<int, StatsCargo> cargoStats;
    std::map<int, int> destroyedUnitCountsByClass;
    std::map<UnitType, int> destroyedUnitCountsByType;
    std::vector<RetiredFactionInfo> retiredFactionInfos;
    int shipsBuiltByAI = 0;
    std::map<FleetOrderType, int> ordersStarted;
    std::map<FactionTransactionType, int64_t> npcCreditsByTransaction;
    std::map<std::string, int64_t> npcCreditsOutsideTransactions;
    CreditsFlowsByFactionType npcCreditsByFactionType;
};
