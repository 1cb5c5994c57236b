/*
 * Instantiates the template only while no game controller exists, and destroys its own object
 * either way.
 */
#include "App/GameControllerInstantiator.h"

#include "Engine/Application/GameController.h"

DESCRIBE(GameControllerInstantiator) { schema.Fields(REQUIRED(GameContollerPrefab)); }

void GameControllerInstantiator::OnCreated() {
    if (!GameController::Instance()) Instantiate(*GameContollerPrefab);
    Destroy(GetObject());
}
