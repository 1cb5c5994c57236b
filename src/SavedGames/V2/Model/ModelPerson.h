#pragma once

#include <memory>

#include "SavedGames/V2/Model/ModelPrimitives.h"

// A person as a save stores it: name, faction, record, avatar and, for an AI pilot, its settings.
struct ModelNpcPilotSettings {
    float RestrictedWeaponPreference = 0;
    float CombatEfficiency = 0;
    bool CheatAmmo = false;
    bool AllowDitchShip = true;
};

// Shared by its person and its fleet, either of which a file may lack.
struct ModelNpcPilot {
    ModelFleet* Fleet = nullptr;
    bool DestroyWhenNoUnit = false;
    bool DestroyWhenNotPilotting = false;
    ModelPerson* Person = nullptr;  // set by the reader
};

struct ModelPerson {
    int Seed = 0;
    bool IsMale = false;
    bool IsAutoPilot = false;
    std::optional<ModelNpcPilotSettings> NpcPilotSettings;
    int Id = 0;
    int GeneratedFirstNameId = -1;  // the two ids are stored only when there is no custom name
    int GeneratedLastNameId = -1;
    std::string CustomName;
    std::string CustomShortName;
    std::string CustomTitle;
    int DialogId = 0;
    ModelFaction* Faction = nullptr;
    bool DestroyGameObjectOnKill = true;
    int Kills = 0;
    int Deaths = 0;
    ModelUnit* CurrentUnit = nullptr;
    bool IsPilot = false;
    std::shared_ptr<ModelNpcPilot> NpcPilot;
    float Properness = 0.5f;
    float Aggression = 0.5f;
    float Greed = 0.5f;
    int RankId = -1;
    int AvatarProfileId = -1;  // one signed byte in the file
    int8_t DialogProfileId = -1;
};
