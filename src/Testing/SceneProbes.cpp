/*
 * Registers small scene components and draws the button that deletes the preferences, saving
 * straight after so that the deletion reaches storage.
 */
#include "Testing/SceneProbes.h"

#include "Platform/Storage/Preferences.h"
#include "Platform/Widgets/Graphic.h"
#include "Platform/Widgets/Overlay.h"

DESCRIBE(DeletePlayerPrefsUI) {}
DESCRIBE(TEST_ONENABLE) {}
DESCRIBE(TestSizeButton) { schema.Fields(FIELD(graphic)); }

void DeletePlayerPrefsUI::OnUpdate() {
    if (!Overlay::DrawButton({20, 20, 300, 40}, "Delete Em!")) return;
    Preferences::DeleteAll();
    Preferences::Save();
}
