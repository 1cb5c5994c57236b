#pragma once

#include <gmock/gmock.h>

#include "Platform/Application.h"
#include "Platform/Content/Content.h"
#include "Support/ExpectedError.h"

// A test with a running frame loop and an empty scene.
class SceneTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.f / 60;

    void StepFrames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) application.Step(FrameSeconds);
    }
    void StepSeconds(float seconds) { StepFrames(RoundToInt(seconds / FrameSeconds)); }

    // Makes objects from a template written in the test.
    static Ref<SceneObject> Spawn(const std::string& yaml, Ref<SceneObject> parent = {}) {
        return Instantiate(*Content::DefineTemplate("Test/Spawned", yaml), parent);
    }

    Application application;
};
