/*
 * Gathers help texts from the parts of a screen into one rich text and opens them from a button. A
 * click passes the button's target to the current screen, whose own ShowHelp takes over from
 * there. ComposeHelp walks the given roots in order and writes each resource once.
 */
#include "UI/Help.h"

#include <set>

#include "Engine/Text/InputWording.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "UI/ScreenBase.h"
#include "UI/ScreenNavigator.h"
#include "UI/UI.h"

DESCRIBE(HelpResource) { schema.Fields(FIELD(Title), FIELD(Description)); }
DESCRIBE(HelpResourceItem) { schema.Fields(FIELD(HelpResource)); }
DESCRIBE(TargettedHelpButton) { schema.Fields(FIELD(TargetTransform), FIELD(IncludeScreenPrimaryHelp)); }

void TargettedHelpButton::OnCreated() {
    // The button must sit on the same object, since it is used without a check.
    GetComponent<Button>()->Clicked.Subscribe(*this, &TargettedHelpButton::ShowHelp);
}

void TargettedHelpButton::ShowHelp() const {
    if (const Ref<ScreenBase> screen = UI::GetNavigator().GetCurrentScreen())
        screen->ShowHelp(TargetTransform, IncludeScreenPrimaryHelp);
}

std::string ComposeHelp(Ref<HelpResourceItem> primary, const std::vector<Ref<SceneObject>>& roots) {
    std::string text;
    std::set<Ref<HelpResource>> written;
    if (primary && primary->HelpResource) {
        // Recorded as written, so that a root holding the primary item does not repeat it. Its
        // title is left out.
        written.insert(primary->HelpResource);
        text = primary->HelpResource->Description + "\n\n";
    }
    for (const Ref<SceneObject>& root : roots) {
        if (!root) continue;
        for (const Ref<HelpResourceItem>& item : root->GetComponentsInChildren<HelpResourceItem>(Inactive::Include)) {
            const Ref<HelpResource> help = item->HelpResource;
            // The insert comes last in the test and fails for a resource already written, so items
            // that share one resource yield one entry.
            if (!help || Strings::IsBlank(help->Description) || !written.insert(help).second) continue;
            if (!Strings::IsBlank(help->Title)) text += "<b>" + help->Title + "</b>";
            // With primary text A and an item titled B with text C, the result is A, an empty
            // line, B in bold, then C on the next line. The trim below removes the closing blank
            // lines.
            text += "\n" + help->Description + "\n\n";
        }
    }
    return InputWording::ForInputInUse(Strings::Trim(text));
}
