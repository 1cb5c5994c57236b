#pragma once

#include <gmock/gmock.h>

#include "Platform/Application.h"
#include "Platform/Content/Content.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Storage/FileBrowser.h"
#include "Platform/Storage/Files.h"
#include "Support/ExpectedError.h"
#include "drive/TemporaryFolder.h"

// A test with a running frame loop, an empty scene and an empty data folder.
class SceneTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.f / 60;

    SceneTest() {
        Files::SetDataFolder(dataFolder.GetPath());
        FileBrowser::KeepWithin(dataFolder.GetPath());
        Screen::SetSize(1280, 720);
    }

    void StepFrames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) application.Step(FrameSeconds);
    }
    void StepSeconds(float seconds) { StepFrames(RoundToInt(seconds / FrameSeconds)); }

    // Makes objects from a template written in the test.
    static Ref<SceneObject> Spawn(const std::string& yaml, Ref<SceneObject> parent = {}) {
        return Instantiate(*Content::DefineTemplate("Test/Spawned", yaml), parent);
    }

    TemporaryFolder dataFolder;
    Application application;
};
