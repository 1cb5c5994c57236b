/*
 * Registers the credits screen with no fields or actions.
 */
#include "UI/Screens/MainMenu/CreditsUI.h"

DESCRIBE(CreditsUI) {}
