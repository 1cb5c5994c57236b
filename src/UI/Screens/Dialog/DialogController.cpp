#include "UI/Screens/Dialog/DialogController.h"

DESCRIBE(DialogController) {}
