#include "UI/Controls/RepeatableButton.h"

DESCRIBE(RepeatableButton) {}
