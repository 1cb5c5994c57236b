/*
 * Gathers one dialog event reference for each occasion, so that code can name an occasion by its
 * member instead of by a numeric id. The references start out null, so code that uses one has to
 * allow for an event that was not set.
 */
#pragma once

#include "Platform/Scene/Component.h"

// Declared only by name, as references need no more; code that reads an event's fields includes
// its header.
class DialogEvent;

// The occasions for pilot speech that the game raises itself.
class EngineDialogEvents : public Component {
    COMPONENT(EngineDialogEvents, Component)

public:
    Ref<DialogEvent> PlayerEnteredOwnedPilottedShip;
    Ref<DialogEvent> AttackTargetIsDockedEvent;
    Ref<DialogEvent> AttackedByUnfriendly;
    Ref<DialogEvent> AttackedByNeutral;
    Ref<DialogEvent> AttackedByFriendly;
    Ref<DialogEvent> CargoBayFull;
    Ref<DialogEvent> CountermeasureDeploy;
    // SpeechModel compares the event of a request with this one to spare death messages when it
    // removes a pilot's other lines.
    Ref<DialogEvent> Destroyed;
    Ref<DialogEvent> DestroyedTarget;
    Ref<DialogEvent> GotTarget;
    Ref<DialogEvent> HullDamage;
    Ref<DialogEvent> InterceptingShip;
    Ref<DialogEvent> InterceptingStation;
    Ref<DialogEvent> LostTarget;
    Ref<DialogEvent> LostTargetCloaked;
    Ref<DialogEvent> MiningFinished;
    Ref<DialogEvent> MissileLock;
    Ref<DialogEvent> PlayerStartDestroyMission;
    Ref<DialogEvent> ShieldsDown;
    Ref<DialogEvent> TakeDamage;
    Ref<DialogEvent> CargoStolenByOther;
    Ref<DialogEvent> CrashedIntoNpcShip;
    Ref<DialogEvent> NpcCrashedIntoSuperior;
    Ref<DialogEvent> OutlawRandomAttack;
    Ref<DialogEvent> FleetMovingToNewSector;
    Ref<DialogEvent> FleetReceivedNewOrder;
    Ref<DialogEvent> FleetRepairOrderComplete;
    Ref<DialogEvent> MercenarySalesPitch;
    Ref<DialogEvent> MercenaryHired;
};
