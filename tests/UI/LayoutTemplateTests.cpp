#include "Platform/Content/Content.h"
#include "Platform/Widgets/LayoutGroup.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/SceneTest.h"

namespace {

using LayoutTemplates = SceneTest;

// The objects under `object` that a layout group places but that ask for a margin, which only anchoring honours.
void CollectIgnoredMargins(const SceneObject& object, const std::string& path, std::vector<std::string>& found) {
    const Ref<LayoutGroup> group = object.GetComponent<LayoutGroup>();
    for (const Ref<SceneObject>& child : object.GetChildren()) {
        const Ref<WidgetRect> rect = child->GetComponent<WidgetRect>();
        if (group && group->IsEnabled() && rect && !rect->IsFloating() && rect->GetMargin() != Vector4())
            found.push_back(path + ": " + child->GetPath());
        CollectIgnoredMargins(*child, path, found);
    }
}

}  // namespace

// A row or column puts its children side by side with its own spacing, and a margin set on one of them would be lost
// without a word: a column heading meant to stand over the names would stand over their pictures instead.
TEST_F(LayoutTemplates, NoChildOfARowOrColumnAsksForAMarginItWouldNotGet) {
    std::vector<std::string> found;
    for (const std::string& path : Content::List("UI"))
        CollectIgnoredMargins(*Content::LoadTemplate(path), path, found);
    for (const std::string& path : Content::List("Scenes"))
        CollectIgnoredMargins(*Content::LoadTemplate(path), path, found);
    EXPECT_THAT(found, testing::IsEmpty());
}
