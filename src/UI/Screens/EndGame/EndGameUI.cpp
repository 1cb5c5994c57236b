#include "UI/Screens/EndGame/EndGameUI.h"

DESCRIBE(EndGameUI) {}
