/*
 * Lists the folders and files of one folder and hands the paths the user picks to a callback. Open
 * stores the request and shows a first folder; from then on each change of folder goes through
 * ShowFolder, which applies the limit, forgets the choices and builds the rows anew. Clicks on
 * rows either show another folder or change chosenFiles, which Confirm passes to Finish. The last
 * folder and the limit are shared by all browsers.
 */
#include "Platform/Storage/FileBrowser.h"

#include <algorithm>
#include <cstdlib>

#include "Platform/Input/Input.h"
#include "Platform/Input/Key.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/Toggle.h"

namespace {

Files::Path lastBrowsedFolder;
// Held in normal form, as the comparisons need it; empty means no limit.
Files::Path keptWithin;

bool IsWithinLimit(const Files::Path& path) {
    if (keptWithin.empty()) return true;
    // Dots are resolved first, so a path cannot climb out through them. Within /data/saves,
    // /data/saves/a gives "a" and passes, while /data/saves/../x gives "../x" and fails. The limit
    // itself gives "." and passes.
    const Files::Path relative = path.lexically_normal().lexically_relative(keptWithin);
    return !relative.empty() && *relative.begin() != "..";
}

Files::Path GetFolderToBrowseFirst() {
    // The folder may have been deleted, or a limit set, since it was last shown.
    if (Files::FolderExists(lastBrowsedFolder) && IsWithinLimit(lastBrowsedFolder)) return lastBrowsedFolder;
    if (!keptWithin.empty()) return keptWithin;
    // The variable may be unset, so the pointer is tested before it is used as a path.
    const char* home = std::getenv("HOME");
    return home && Files::FolderExists(home) ? home : Files::GetDataFolder();
}

bool IsHiddenEntry(const Files::Path& path) { return path.filename().string().starts_with('.'); }

}  // namespace

DESCRIBE(FileBrowser) {
    schema
        .Fields(REQUIRED(TitleLabel), REQUIRED(PathLabel), REQUIRED(NoticeLabel), REQUIRED(Entries),
                REQUIRED(ConfirmButton), REQUIRED(FolderRow), REQUIRED(FileRow))
        .Actions(ACTION(GoUp), ACTION(Confirm), ACTION(Cancel));
}

void FileBrowser::Open(Goal wanted, std::vector<std::string> fileExtensions, Callback finished) {
    goal = wanted;
    // The goal and the extensions must be set before ShowFolder, which reads them while it builds
    // the rows.
    extensions = std::move(fileExtensions);
    callback = std::move(finished);
    TitleLabel->SetText(goal == Goal::Folder    ? "Choose a folder"
                        : goal == Goal::OneFile ? "Choose a file"
                                                : "Choose files");
    ShowFolder(GetFolderToBrowseFirst());
}

void FileBrowser::KeepWithin(Files::Path root) {
    keptWithin = root.empty() ? Files::Path() : root.lexically_normal();
    // Forgotten so that the next browser starts at the new limit.
    lastBrowsedFolder.clear();
}

void FileBrowser::GoUp() {
    // Stops at the limit. Without one, the parent of the topmost folder is that folder itself,
    // which is just listed again.
    if (!keptWithin.empty() && folder.lexically_normal() == keptWithin) return;
    ShowFolder(folder.parent_path());
}

// Takes the path by value, since it may come from a row that is destroyed below.
void FileBrowser::ShowFolder(Files::Path path) {
    if (!IsWithinLimit(path)) path = keptWithin;
    lastBrowsedFolder = folder = std::move(path);
    chosenFiles.clear();
    PathLabel->SetText(folder.string());
    // Destroyed at once, as the count of children below must see only the new rows.
    Entries->Content->GetObject().DestroyChildrenImmediate();
    try {
        ListFolder();
        NoticeLabel->SetText(Entries->Content->GetObject().GetChildCount() == 0 ? "This folder is empty" : "");
    } catch (const IOError&) {
        NoticeLabel->SetText("This folder cannot be read");
    }
    Entries->SetVerticalNormalizedPosition(1);
    // Another folder's rows come up under the finger that opened it: the next tap of a double tap must not choose one.
    EventSystem::CancelPressesWithin(Entries->GetObject());
}

void FileBrowser::ListFolder() {
    // Folders come before files. Each handler keeps its own copy of the path, which outlives the
    // loop.
    for (const Files::Path& inner : Files::ListFolders(folder))
        if (!IsHiddenEntry(inner))
            AddRow(*FolderRow, inner).GetComponent<Button>()->Clicked.Subscribe(*this, [this, inner] {
                ShowFolder(inner);
            });
    for (const Files::Path& file : Files::List(folder))
        if (Offers(file)) AddFileRow(file);
}

bool FileBrowser::Offers(const Files::Path& file) const {
    const auto matches = [&](const std::string& extension) {
        // Extensions are given without the dot: "png" matches "A.PNG". Only the last part of a
        // name counts, so "tar.gz" matches nothing.
        return extension.empty() || Strings::EqualsIgnoreCase(file.extension().string(), "." + extension);
    };
    return !IsHiddenEntry(file) && (extensions.empty() || std::ranges::any_of(extensions, matches));
}

SceneObject& FileBrowser::AddRow(const SceneObject& rowTemplate, const Files::Path& path) {
    SceneObject& row = *Instantiate(rowTemplate, Entries->Content->GetObject());
    row.GetComponentInChildren<Label>()->SetText(path.filename().string());
    return row;
}

void FileBrowser::AddFileRow(const Files::Path& file) {
    Toggle& toggle = *AddRow(*FileRow, file).GetComponent<Toggle>();
    // When a folder is wanted, files are still shown but cannot be chosen.
    toggle.SetInteractable(goal != Goal::Folder);
    // For a single file the rows share one group; for several files each toggle stands alone.
    if (goal == Goal::OneFile) toggle.SetGroup(Entries->GetComponent<ToggleGroup>());
    toggle.ValueChanged.Subscribe(*this, [this, path = file.string()](bool isOn) {
        if (isOn)
            chosenFiles.insert(path);
        else
            chosenFiles.erase(path);
    });
}

void FileBrowser::OnUpdate() {
    // Set before the keys are read, so that Return meets the button in its present state.
    ConfirmButton->SetInteractable(goal == Goal::Folder || !chosenFiles.empty());
    if (Input::WasKeyPressed(Key::Escape)) Cancel();
    if (Input::WasKeyPressed(Key::Return)) ConfirmButton->Click();
}

void FileBrowser::Confirm() {
    Finish(goal == Goal::Folder ? std::vector{folder.string()} : std::vector(chosenFiles.begin(), chosenFiles.end()));
}

void FileBrowser::Finish(const std::vector<std::string>& paths) {
    // The object lasts until this frame's work is done, so the code below can still use it.
    Destroy(GetObject());
    // What the browser covered comes up under the finger that closed it, for the next tap of a double tap to leave.
    for (const Ref<Canvas>& canvas : Canvas::GetVisible())
        if (!canvas->GetObject().IsWithin(GetObject())) EventSystem::CancelPressesWithin(canvas->GetObject());
    // The callback is taken out before it is called, so a second Finish in the same frame reports
    // nothing.
    if (const Callback finished = std::exchange(callback, {})) finished(paths);
}
