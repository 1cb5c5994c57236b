#pragma once

#include <set>

#include "Platform/Scene/Component.h"
#include "Platform/Storage/Files.h"

class Button;
class Label;
class ScrollView;

// The window in which the player walks the file system to choose files or a folder. It destroys itself when it closes.
class FileBrowser : public Component {
    COMPONENT(FileBrowser, Component)

public:
    enum class Goal { OneFile, SeveralFiles, Folder };
    using Callback = std::function<void(const std::vector<std::string>&)>;  // empty when cancelled

    // No extensions, or an empty one, let every file through.
    void Open(Goal wanted, std::vector<std::string> fileExtensions, Callback finished);
    void ShowFolder(Files::Path path);

    // Scripted and test runs keep every browser inside one folder, so that random play never reaches the player's
    // own files. An empty path lifts the limit.
    static void KeepWithin(Files::Path root);

protected:
    void OnUpdate() override;

private:
    void ListFolder();
    SceneObject& AddRow(const SceneObject& rowTemplate, const Files::Path& path);
    void AddFileRow(const Files::Path& file);
    bool Offers(const Files::Path& file) const;
    void GoUp();
    void Confirm();
    void Cancel() { Finish({}); }
    void Finish(const std::vector<std::string>& paths);

    Ref<Label> TitleLabel, PathLabel, NoticeLabel;
    Ref<ScrollView> Entries;  // with a toggle group on its object
    Ref<Button> ConfirmButton;
    Ref<SceneObject> FolderRow, FileRow;  // a button and a toggle, each with a label

    Goal goal = Goal::OneFile;
    std::vector<std::string> extensions;
    Callback callback;
    Files::Path folder;
    std::set<std::string> chosenFiles;
};
