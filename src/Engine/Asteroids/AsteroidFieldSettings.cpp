/*
 * Lists the settings for asteroid fields. Prefabs is required because a random pick from it is
 * dereferenced unchecked.
 */
#include "Engine/Asteroids/AsteroidFieldSettings.h"

DESCRIBE(AsteroidFieldPlacementSettings) {
    schema.Fields(FIELD(Count), FIELD(CountReferenceRadius), FIELD(MinSize), FIELD(MaxSize),
                  FIELD(MaxSizeReferenceAsteroidFieldRadius), FIELD(SizePower), FIELD(MinSpacing), FIELD(MinYPosition),
                  FIELD(MaxPlacementRadiusMultiplier));
}

DESCRIBE(AsteroidFieldPrefabSettings) { schema.Fields(REQUIRED(Prefabs)); }

DESCRIBE(AsteroidFieldSpawner) { schema.Fields(FIELD(PrefabSettings), FIELD(Settings)); }

// Throws on each call, since a field's radius comes from a cluster's unit and none is passed here.
void AsteroidFieldSpawner::Spawn() const {
    throw std::logic_error("An asteroid field can only be placed around a cluster");
}
