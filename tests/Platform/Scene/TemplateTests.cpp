/*
 * Loads the shipped content and small templates written in the tests, and checks the objects that
 * come out of them or the error that a mistake gives. The recorder serves as the target, since it
 * has a field of each kind and an action that text can name.
 */
#include "Platform/Rendering/Material.h"
#include "Platform/Scene/HookRecorder.h"
#include "Support/SceneTest.h"

using Templates = SceneTest;

TEST_F(Templates, EveryShippedFileLoads) {
    for (const std::string& path : Content::List("")) {
        // These two are neither materials nor templates, so neither loader below is tried on them.
        if (path == "Layers" || path == "Colours") continue;
        if (path.starts_with("Materials/") || path.find("/Materials/") != std::string::npos)
            EXPECT_NO_THROW(Content::Load<Material>(path)) << path;
        else
            EXPECT_NO_THROW(Content::LoadTemplate(path)) << path;
    }
}

TEST_F(Templates, InheritOverrideAndKeepReferencesWithinEachUse) {
    // "@Mate" and "@." are meant from the place where the template is used, so two uses must not
    // share a Mate. The exposed MateCharge sets a field of the child from outside.
    Content::DefineTemplate("Test/Pair", R"(
        HookRecorder: {Charge: 3, Partner: "@Mate", Route: [{Place: "@."}]}
        exposes: {MateCharge: Mate/HookRecorder.Charge}
        children: {Mate: {HookRecorder: {}}, Spare: {}})");
    const Ref<SceneObject> root = Spawn(R"yaml(
        children:
          Left: {from: Test/Pair, MateCharge: 7, children: {Spare: remove}}
          Right: {from: Test/Pair, HookRecorder: {Mood: [Calm, Angry], OnPress: "@Left.SetCharge(9)"}})yaml");
    const Ref<HookRecorder> left = root->FindChild("Left")->GetComponent<HookRecorder>();
    const Ref<HookRecorder> right = root->FindChild("Right")->GetComponent<HookRecorder>();

    EXPECT_EQ(left->Partner->Charge, 7);
    EXPECT_EQ(right->Partner->GetObject().GetPath(), "Spawned/Right/Mate");
    EXPECT_FALSE(right->Partner->GetObject().IsTemplate());
    EXPECT_EQ(right->Route.at(0).Place, right->GetObject());
    // Overriding Mood and OnPress leaves the template's Charge of 3 as it was.
    EXPECT_EQ(right->Charge, 3);
    EXPECT_EQ(EnumName(right->Mood), "Calm, Angry");
    EXPECT_FALSE(root->FindChild("Left/Spare"));

    // The press comes from Right, but its text names Left and carries the 9, so Left's charge
    // changes.
    right->OnPress.Invoke(*right);
    EXPECT_EQ(left->Charge, 9);
}

TEST_F(Templates, MistakesNameTheirFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"HokRecorder: {}", "unknown component"},
        {"HookRecorder: {Chrage: 1}", "has no field \"Chrage\""},
        {"HookRecorder: {Charge: lots}", "is not a number"},
        {"HookRecorder: {Mood: Sad}", "is not a RecorderMood"},
        {"HookRecorder: {Partner: '@Nobody'}", "there is no object"},
        {"HookRecorder: {Route: [{Minutes: 1}]}", "needs its field Place"},
        {"HookRecorder: {OnPress: '@.Explode'}", "has no action"},
        {"from: ../../etc/passwd", "there is no template"},
        {"position: [1, 2}", ""},
    };
    for (const auto& [line, problem] : cases)
        EXPECT_THAT([&line = line] { Spawn("active: true\n" + line); },
                    testing::ThrowsMessage<ContentError>(testing::ContainsRegex("Test/Spawned.yaml:2: .*" + problem)));
}
