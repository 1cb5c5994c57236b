/*
 * Checks how options pass between the stored preferences, the game controller and the screens'
 * sliders, and how scenarios unlock and follow one another. The reading tests write raw keys, call
 * ApplyAllPlayerPrefs and compare the controller's public fields and the platform's settings; the
 * writing tests set fields, call SavePlayerPrefs and look at the keys or at what is left after
 * Restart. The store and the controller are shared state within a test, so a key written for one
 * step still counts at the next apply unless it is deleted or overwritten. The last tests spawn or
 * load scenarios and play through the world itself.
 */
#include <functional>

#include "Common/BinaryStream.h"
#include "Engine/Application/GameController.h"
#include "Engine/Application/PlayerOptions.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Sandbox/SandboxPlayerSettings.h"
#include "Engine/Sandbox/SandboxSettings.h"
#include "Engine/SaveGame/AutoSaveSettings.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Rules/HypersleepSettings.h"
#include "Platform/Application.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Content/Content.h"
#include "Platform/Rendering/QualitySettings.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Text/Strings.h"
#include "Support/BootedTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/EndGame/EndGameUI.h"
#include "UI/UI.h"

// Adds nothing to BootedTest; it gives these tests a suite name of their own.
class GameControllerTest : public BootedTest {};

TEST_F(GameControllerTest, OptionsSurviveARestart) {
    // Must be asked before SavePlayerPrefs: the same question has to answer false once options
    // have been saved and the game restarted.
    EXPECT_TRUE(Game().IsFirstRun());
    // 0.25 has an exact float form, so the plain equality after the restart is fair as long as the
    // store keeps the value's full text.
    Game().TiltControlDefaultAccelerationX = 0.25f;
    Game().DefaultPilotName = "Vega";
    Game().playerOptions->General_AllowFireAtAllied = true;
    Game().GetAutoSaveSettings()->AutoSaveAfterDurationMinutes = 5;
    Game().SetCombatDifficultyLevelIndex(2);
    Game().SavePlayerPrefs();
    Restart();

    EXPECT_FALSE(Game().IsFirstRun());
    EXPECT_EQ(Game().TiltControlDefaultAccelerationX, 0.25f);
    EXPECT_EQ(Game().DefaultPilotName, "Vega");
    EXPECT_TRUE(Game().playerOptions->General_AllowFireAtAllied);
    EXPECT_EQ(Game().GetAutoSaveSettings()->AutoSaveAfterDurationMinutes, 5);
    // The player's 5 minutes belong to the game's own auto-save settings. The shared settings must
    // still say 15; if both were one object, a player's choice would overwrite the default.
    EXPECT_EQ(Settings().autoSaveSettings->AutoSaveAfterDurationMinutes, 15);
    EXPECT_EQ(Game().GetCombatDifficultyLevelIndex(), 2);
}

TEST_F(GameControllerTest, AbsurdStoredOptionsAreBroughtIntoRange) {
    // All six keys are stored first and applied in one go, so one bad value must not keep the
    // others from being read.
    Preferences::SetInt("combat_difficulty", 99);
    Preferences::SetInt("video_target_frame_rate", 200);
    Preferences::SetInt("graphics_quality_level", -4);
    Preferences::SetInt("sandbox_num_sectors", -3);
    // NaN compares false with every number, so a clamp made of comparisons can let it through. It
    // has no nearest end of the range either, hence the default is expected below.
    Preferences::SetFloat("tilt_sensitivity", NAN);
    Preferences::SetFloat("sandbox_bandit_power", 1.7f);
    Game().ApplyAllPlayerPrefs();

    EXPECT_EQ(Game().CombatDifficultyLevel, Game().CombatDifficultyLevels.back());
    // 200 is not cut to the nearest limit but replaced by the default 60.
    EXPECT_EQ(Application::GetTargetFrameRate(), 60);
    EXPECT_EQ(Game().CurrentQualityLevel, 0);
    EXPECT_EQ(Game().GetSandboxPlayerSettings()->GenerationNumSectorsIndex, 0);
    EXPECT_EQ(Game().TiltSensitivity, GameController::DefaultTiltSensitivity);
    EXPECT_EQ(Game().GetSandboxPlayerSettings()->FactionSeedingBanditPower, 1);
}

// The edge cases of reading the options, one row each, every row on a store of its own.
TEST_F(GameControllerTest, StoredOptionsReadAsTheirRulesSay) {
    // The rows' lambdas hold this and the level count by reference; both outlive the loop that
    // calls them.
    GameController& game = Game();
    const int levels = static_cast<int>(game.CombatDifficultyLevels.size());
    const struct {
        const char* name;
        // Runs on an emptied store, before the options are applied; it may also set up the
        // platform's state, as the first row does.
        std::function<void()> store;
        // Runs after the options are applied and sees nothing of earlier rows' keys.
        std::function<void()> expect;
    } rows[] = {
        {"an empty store gives the defaults", [] { QualitySettings::SetQualityLevel(0); },
         [&] {
             EXPECT_EQ(game.CombatDifficultyLevel, game.DefaultCombatDifficultyLevel);
             EXPECT_EQ(Application::GetTargetFrameRate(), 60);
             // The row sets the platform's quality to 0 beforehand, so finding 2 in both places
             // proves that applying the options pushes the default out to the platform, not just
             // into the field.
             EXPECT_EQ(game.CurrentQualityLevel, 2);
             EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
         }},
        {"a difficulty below the list is its first level", [] { Preferences::SetInt("combat_difficulty", -5); },
         [&] { EXPECT_EQ(game.GetCombatDifficultyLevelIndex(), 0); }},
        {"a difficulty past the list is its last level", [&] { Preferences::SetInt("combat_difficulty", levels); },
         [&] { EXPECT_EQ(game.GetCombatDifficultyLevelIndex(), levels - 1); }},
        {"a frame rate above the choices is the default", [] { Preferences::SetInt("video_target_frame_rate", 200); },
         [] { EXPECT_EQ(Application::GetTargetFrameRate(), 60); }},
        {"a frame rate between the choices stands", [] { Preferences::SetInt("video_target_frame_rate", 45); },
         [] { EXPECT_EQ(Application::GetTargetFrameRate(), 45); }},
        {"absent camera shakes shake on hull hits only",
         [] {
             Preferences::DeleteKey("camera_shake_shield_hit");
             Preferences::DeleteKey("camera_shake_hull_hit");
         },
         [&] {
             // The two shakes have opposite defaults, so a mix-up of their keys or fields would
             // show here.
             EXPECT_TRUE(game.playerOptions->General_CameraShakeOnHullHit);
             EXPECT_FALSE(game.playerOptions->General_CameraShakeOnShieldHit);
         }},
        {"the sliders' conversions hold to their ranges", [] {},
         [] {
             // A slider position is first held to 0..1 and then spread over 4..24: -0.1 counts as
             // 0 and gives 4, 0.5 gives 4 + 0.5 * 20 = 14, and 2 counts as 1 and gives 24.
             EXPECT_FLOAT_EQ(GameController::GetTiltSensitivityFromNorm(-0.1f), 4);
             EXPECT_FLOAT_EQ(GameController::GetTiltSensitivityFromNorm(0.5f), 14);
             EXPECT_FLOAT_EQ(GameController::GetTiltSensitivityFromNorm(2), 24);
             EXPECT_FLOAT_EQ(GameController::GetTouchTurnRadiusFromNorm(1), 200);
         }},
        {"a tilt sensitivity past the slider is read as stored", [] { Preferences::SetFloat("tilt_sensitivity", 30); },
         [&] {
             EXPECT_EQ(game.TiltSensitivity, 30);
             // The way back is not held to 0..1: (30 - 4) / 20 = 1.3, so the slider's position may
             // lie past its end.
             EXPECT_FLOAT_EQ(game.GetTiltSensitivityNorm(), 1.3f);
         }},
        {"an interface scale past the slider gives the tallest reference",
         [] { Preferences::SetFloat("interface_scale", 1.5f); },
         [&] {
             // The field keeps the stored 1.5; the limit is applied when the reference height is
             // worked out, which stops at 1200.
             EXPECT_EQ(game.CanvasHeight01, 1.5f);
             EXPECT_EQ(game.GetInterfaceReferenceHeight(), 1200);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this a row would inherit the keys of the rows before it, and the ones about
        // absent keys would mean nothing.
        Preferences::DeleteAll();
        row.store();
        game.ApplyAllPlayerPrefs();
        row.expect();
    }
}

// An edited file may hold any value. Most are used as they stand, however far from what the screens set; only those
// that would break the game are held, and only as far as they must be.
TEST_F(GameControllerTest, OnlyStoredValuesThatBreakTheGameAreHeld) {
    GameController& game = Game();
    // Taken once and read after many applies, so ApplyAllPlayerPrefs has to refill this object
    // rather than put a new one in its place.
    const SandboxPlayerSettings& sandbox = *game.GetSandboxPlayerSettings();
    const HypersleepSettings& hypersleep = *Settings().hypersleepSettings;
    // With an empty list the loop below would leave 0 and infinity as the limits, and the table
    // would expect nonsense.
    ASSERT_FALSE(hypersleep.TimescaleSettings.empty());
    // The starting values lie beyond any real multiplier on the far side, so the first setting
    // replaces both.
    float fastest = 0;
    float slowest = INFINITY;
    for (const HypersleepTimescaleSetting& setting : hypersleep.TimescaleSettings) {
        fastest = std::max(fastest, setting.TimeMultiplier);
        slowest = std::min(slowest, setting.TimeMultiplier);
    }
    // Where a key appears more than once, or a neighbour shares its rule, the rows mark where
    // holding starts. A hypersleep multiplier of 1e30 drops to the fastest setting, yet half the
    // slowest stands. Safe areas are held to 0..0.25, so 3 reads as 0.25 and -1 as 0, while 0.22
    // stands although the screens' setters stop at 0.2.
    const struct {
        const char* key;
        float stored;
        // Reads the value from wherever it takes effect, which for the volume is the audio
        // listener and not a field of the game.
        std::function<float()> read;
        float read_as;
    } floats[] = {
        {"hypersleep_time_multiplier", 1e30f, [&] { return game.HypersleepTimeMultiplier; }, fastest},
        {"hypersleep_time_multiplier", slowest / 2, [&] { return game.HypersleepTimeMultiplier; }, slowest / 2},
        {"ui_safe_area_left", 3, [&] { return game.UISafeAreaLeft; }, 0.25f},
        {"ui_safe_area_top", -1, [&] { return game.UISafeAreaTop; }, 0},
        {"ui_safe_area_bottom", 0.22f, [&] { return game.UISafeAreaBottom; }, 0.22f},
        {"tilt_default_pos_x", 1e30f, [&] { return game.TiltControlDefaultAccelerationX; }, 1},
        {"tilt_sensitivity", 1e9f, [&] { return game.TiltSensitivity; }, 1e9f},
        {"touch_turn_sensitivity", -5, [&] { return game.TouchTurnRadius; }, -5},
        {"camera_drag_rotate_sensitivity", 40, [&] { return game.CameraDragRotateSensitivity; }, 40},
        {"master_volume", 7, [] { return AudioListener::GetVolume(); }, 1},  // the listener's own range
        {"sandbox_snakiness", 3, [&] { return sandbox.GenerationSnakiness; }, 3},
        {"sandbox_cargo_volume", 1.7f, [&] { return sandbox.FactionSeedingCargoVolume; }, 1.7f},
        {"sandbox_non_bandit_power", 1.7f, [&] { return sandbox.FactionSeedingNonBanditPower; }, 1},
    };
    // Numbers stand as stored, even 0 minutes or -3. Flags are whole numbers in the store: 2 reads
    // as on but -1 as off, so a plain test for non-zero would fail the wormhole row.
    const struct {
        const char* key;
        int stored;
        std::function<int()> read;
        int read_as;
    } ints[] = {
        {"auto_save_after_duration_minutes", 0,
         [&] { return game.GetAutoSaveSettings()->AutoSaveAfterDurationMinutes; }, 0},
        {"auto_save_on_docking", 2, [&] { return int(game.GetAutoSaveSettings()->AutoSaveOnDocking); }, 1},
        {"auto_save_on_wormhole_exit", -1, [&] { return int(game.GetAutoSaveSettings()->AutoSaveOnWormholeExit); }, 0},
        {"sandbox_max_empire_factions", 40, [&] { return sandbox.FactionSeedingMaxEmpireFactions; }, 40},
        {"sandbox_min_empire_expansion", -3, [&] { return sandbox.FactionSeedingMinEmpireExpansion; }, -3},
    };
    // Applied one at a time because some keys occur twice with different values; stored together,
    // the later row would hide the earlier.
    for (const auto& option : floats) {
        Preferences::SetFloat(option.key, option.stored);
        game.ApplyAllPlayerPrefs();
        EXPECT_FLOAT_EQ(option.read(), option.read_as) << option.key << " " << option.stored;
    }
    // These keys are all different, so they can be stored together and read after a single apply.
    for (const auto& option : ints) Preferences::SetInt(option.key, option.stored);
    std::string longName;
    // Each repeat is 6 characters but 7 bytes, since the first letter takes two bytes in UTF-8. A
    // limit counted in bytes would therefore cut in a different place than one counted in
    // characters.
    for (int i = 0; i < 100; ++i) longName += "Žofie ";
    Preferences::SetString("default_pilot_name", longName);
    game.ApplyAllPlayerPrefs();
    for (const auto& option : ints) EXPECT_EQ(option.read(), option.read_as) << option.key;
    // 14 bytes are two whole repeats, 2 * 6 = 12 UTF-16 units. Cutting after 12 bytes instead
    // would lose the end of the second repeat.
    EXPECT_EQ(game.DefaultPilotName, longName.substr(0, 14));  // as many characters as the rename box takes
    EXPECT_EQ(Strings::Utf16Length(game.DefaultPilotName), Settings().PilotNameMaxChars);
}

// A name in the file that is not UTF-8, written by an editor of another encoding or damaged by a flipped bit, is read
// as a save reads text: each bad sequence becomes U+FFFD, and every save can still write the name.
TEST_F(GameControllerTest, StoredNamesThatAreNotUtf8AreReadAsASaveReadsText) {
    GameController& game = Game();
    // Pairs each key with a pointer to the member it is read into, so one loop covers all four
    // names and a key read into the wrong field fails.
    const struct {
        const char* key;
        std::string GameController::*name;
    } names[] = {
        {"default_pilot_name", &GameController::DefaultPilotName},
        {"default_pilot_title", &GameController::DefaultPilotTitle},
        {"default_faction_name", &GameController::DefaultFactionName},
        {"default_faction_short_name", &GameController::DefaultFactionShortName},
    };
    // One bad sequence gives one replacement mark, whatever its length: the two bytes left of the
    // cut character become a single U+FFFD. Where a lead byte is followed by an ordinary letter,
    // that letter is kept, so the 'n' after \xe1 survives.
    const struct {
        const char* stored;
        const char* read;
    } texts[] = {
        {"J\xfcrgen", "J\xef\xbf\xbdrgen"},        // Latin-1
        {"Comm\xe1nder", "Comm\xef\xbf\xbdnder"},  // 'a' with its top bit set begins a sequence that never ends
        {"Vega\xe2\x82", "Vega\xef\xbf\xbd"},      // cut inside a character
        {"Žofie", "Žofie"},                        // UTF-8 stands as it is
    };
    for (const auto& [key, name] : names)
        for (const auto& [stored, read] : texts) {
            // Shows the expected text rather than the stored bytes, which keeps the trace itself
            // valid UTF-8.
            SCOPED_TRACE(Format("{0} \"{1}\"", key, read));
            // Writes the file directly, past Preferences::SetString, to get raw bytes into it. The
            // file then holds this one record: a type letter, the quoted key and the quoted value.
            Files::Write(Files::GetDataFolder() / "preferences.txt", Format("s \"{0}\" \"{1}\"\n", key, stored));
            // The store in memory knows nothing of the new file until it is reloaded, and the
            // game's fields follow only with the apply after it. Both steps are needed, in this
            // order.
            Preferences::Reload();
            game.ApplyAllPlayerPrefs();
            EXPECT_EQ(game.*name, read);
            BinaryWriter writer;
            // The name must also pass through the writer, which could refuse text that merely
            // looks right in the comparison.
            EXPECT_NO_THROW(writer.WriteString(game.*name));
        }
}

TEST_F(GameControllerTest, AFreshStoreGivesEveryOptionItsDefault) {
    // Nothing is stored or applied in this test, so the values are those the boot itself leaves. A
    // new option belongs with the group that matches its default: joined by && where it is on, by
    // || inside EXPECT_FALSE where it is off.
    const GameController& game = Game();
    const PlayerOptions& options = *game.playerOptions;
    EXPECT_TRUE(game.PlayButtonSounds && game.SpaceFogEnabled && game.RenderCloakedShipOutlinesEnabled &&
                game.LightingFXEnabled);
    EXPECT_TRUE(game.AutoTargetHostiles && game.AutoCloseInGameMenu && game.RespawnOnDeath);
    EXPECT_FALSE(game.PreferCameraLock || game.ForceTouchInputEnabled || game.TiltControlEnabled);
    EXPECT_EQ(game.TiltSensitivity, 18);
    EXPECT_EQ(game.TouchTurnRadius, 100);
    EXPECT_EQ(game.CameraDragRotateSensitivity, 0.5f);
    EXPECT_EQ(game.UISafeAreaTop + game.UISafeAreaBottom + game.UISafeAreaLeft + game.UISafeAreaRight, 0);
    EXPECT_EQ(game.DefaultPilotTitle, "Commander");
    EXPECT_EQ(game.DefaultFactionShortName, "Frontier");
    EXPECT_EQ(game.CombatDifficultyLevel, game.DefaultCombatDifficultyLevel);
    EXPECT_EQ(Application::GetTargetFrameRate(), 60);
    EXPECT_EQ(game.CurrentQualityLevel, 2);
    EXPECT_TRUE(options.UI_AutoHideShields && options.UI_ScreenSpaceShields && options.General_AllowFireAtNeutral);
    EXPECT_TRUE(options.General_CameraShakeOnHullHit && options.Audio_MissileLockSound &&
                options.UI_ShowHudTargetIndicators);
    EXPECT_FALSE(options.General_CameraShakeOnShieldHit || options.General_AllowFireAtAllied ||
                 options.UI_ShowPointDefenceTurrets);
}

// The keys are a stored format that every later version must read: each option goes under its own name.
TEST_F(GameControllerTest, EachOptionIsStoredUnderItsOwnKey) {
    GameController& game = Game();
    // Each of the ten flags is set to the opposite of its default. A flag that was never written,
    // or was written from the wrong field, would otherwise still look right.
    game.PlayButtonSounds = false;
    game.SpaceFogEnabled = false;
    game.RenderCloakedShipOutlinesEnabled = false;
    game.LightingFXEnabled = false;
    game.PreferCameraLock = true;
    game.AutoTargetHostiles = false;
    game.AutoCloseInGameMenu = false;
    game.RespawnOnDeath = false;
    game.ForceTouchInputEnabled = true;
    game.TiltControlEnabled = true;
    game.TiltSensitivity = 7;
    game.TouchTurnRadius = 40;
    game.TiltControlDefaultAccelerationX = -0.5f;
    game.CameraDragRotateSensitivity = 0.75f;
    // The setters take a slider's 0..1, hold it to that range and scale it to at most 0.2 of the
    // screen: 0.5 gives 0.1, 2 gives 0.2, -1 gives 0 and 0.25 gives 0.05.
    game.SetUISafeAreaTopFrom01(0.5f);
    game.SetUISafeAreaBottomFrom01(2);
    game.SetUISafeAreaLeftFrom01(-1);
    game.SetUISafeAreaRightFrom01(0.25f);
    game.CanvasHeight01 = 0.4f;
    game.DefaultPilotName = "Vega";
    game.DefaultPilotTitle = "Captain";
    game.DefaultFactionName = "Vega Holdings";
    game.DefaultFactionShortName = "Vega";
    // This and the HUD header below are changed so that the later checks can show SavePlayerPrefs
    // leaving them out.
    game.HypersleepTimeMultiplier = 16;
    game.playerOptions->UI_ShowHudHeader = false;
    game.SavePlayerPrefs();

    // The last two flags were not touched above: options still at their default are written too,
    // not just changed ones.
    const std::pair<const char*, int> flags[] = {
        {"button_sounds", 0},          {"space_fog_enabled", 0},        {"cloaked_outline_enabled", 0},
        {"lighting_fx_enabled", 0},    {"prefer_camera_lock", 1},       {"auto_target_hostiles", 0},
        {"auto_close_ingame_menu", 0}, {"respawn_on_death", 0},         {"force_touch_input_enabled", 1},
        {"tilt_control_enabled", 1},   {"audio_missile_lock_sound", 1}, {"allow_fire_at_neutral", 1},
    };
    for (const auto& [key, stored] : flags) {
        // Asked separately from the value, and the fallback of -1 matches no expected number, so
        // an absent key cannot pass for a stored 0.
        EXPECT_TRUE(Preferences::HasKey(key)) << key;
        EXPECT_EQ(Preferences::GetInt(key, -1), stored) << key;
    }
    // Some keys are worded unlike their fields: the touch turn radius goes under
    // touch_turn_sensitivity and the canvas height under interface_scale. Renaming a key to match
    // would lose what players have stored.
    const std::pair<const char*, float> floats[] = {
        {"tilt_sensitivity", 7},       {"touch_turn_sensitivity", 40},
        {"tilt_default_pos_x", -0.5f}, {"camera_drag_rotate_sensitivity", 0.75f},
        {"ui_safe_area_top", 0.1f},    {"ui_safe_area_bottom", 0.2f},
        {"ui_safe_area_left", 0},      {"ui_safe_area_right", 0.05f},
        {"interface_scale", 0.4f},
    };
    for (const auto& [key, stored] : floats) EXPECT_FLOAT_EQ(Preferences::GetFloat(key, -1), stored) << key;
    EXPECT_EQ(Preferences::GetString("default_pilot_name"), "Vega");
    EXPECT_EQ(Preferences::GetString("default_pilot_title"), "Captain");
    EXPECT_EQ(Preferences::GetString("default_faction_name"), "Vega Holdings");
    EXPECT_EQ(Preferences::GetString("default_faction_short_name"), "Vega");
    // The HUD and the hypersleep screen store their own as the player changes them, not the options.
    EXPECT_FALSE(Preferences::HasKey("ui_hud_show_header"));
    // The multiplier of 16 lived in the running game alone; after the restart below it is back at
    // the default from the settings.
    EXPECT_FALSE(Preferences::HasKey("hypersleep_time_multiplier"));

    Restart();
    // Reads the same options back through a new boot, which catches a key that is written under
    // one name and read under another.
    EXPECT_FALSE(Game().LightingFXEnabled || Game().SpaceFogEnabled || Game().RespawnOnDeath);
    EXPECT_TRUE(Game().TiltControlEnabled && Game().PreferCameraLock);
    EXPECT_EQ(Game().TouchTurnRadius, 40);
    EXPECT_FLOAT_EQ(Game().UISafeAreaTop, 0.1f);
    EXPECT_EQ(Game().DefaultFactionName, "Vega Holdings");
    EXPECT_EQ(Game().HypersleepTimeMultiplier, Settings().hypersleepSettings->DefaultTimeMultiplier);
}

TEST_F(GameControllerTest, SlidersMapOntoTheRangesOfTheirOptions) {
    // Positions outside 0..1 are held at the ends in this direction, for tilt 4..24 and for the
    // touch radius 30..200.
    EXPECT_EQ(GameController::GetTiltSensitivityFromNorm(-0.1f), 4);
    EXPECT_EQ(GameController::GetTiltSensitivityFromNorm(0.5f), 14);
    EXPECT_EQ(GameController::GetTiltSensitivityFromNorm(2), 24);
    EXPECT_EQ(GameController::GetTouchTurnRadiusFromNorm(1), 200);
    EXPECT_EQ(GameController::GetTouchTurnRadiusFromNorm(-3), 30);
    EXPECT_FLOAT_EQ(GameController::GetTiltSensitivityNorm(30), 1.3f);  // a stored value out of range shows as it is
    GameController& game = Game();  // the template chooses the range of the interface's height
    game.CanvasHeight01 = 1.5f;
    // The field may go past 1, but the height derived from it may not pass the maximum.
    EXPECT_EQ(game.GetInterfaceReferenceHeight(), game.MaxCanvasRefHeight);
    game.CanvasHeight01 = 0.25f;
    // Inside the range the height grows evenly, so a quarter of the slider is the minimum plus a
    // quarter of the span.
    EXPECT_FLOAT_EQ(game.GetInterfaceReferenceHeight(),
                    game.MinCanvasRefHeight + (game.MaxCanvasRefHeight - game.MinCanvasRefHeight) / 4);
}

TEST_F(GameControllerTest, AScenarioUnlocksWhenAllItsPrerequisitesAreCompleted) {
    const auto first = Spawn("ScenarioInfo: {UniqueId: 501}")->GetComponent<ScenarioInfo>();
    const auto second = Spawn("ScenarioInfo: {UniqueId: 502}")->GetComponent<ScenarioInfo>();
    const auto last = Spawn("ScenarioInfo: {UniqueId: 503}")->GetComponent<ScenarioInfo>();
    // The empty entry in the middle must be passed over; counted as uncompleted, it would keep the
    // scenario locked for good.
    last->Prereqs = {first, {}, second};

    // The harder level comes first on purpose of the check: a later win at level 1 must not lower
    // the recorded 2, yet it still raises the count.
    second->SetCompleted(2);
    second->SetCompleted(1);
    EXPECT_EQ(second->GetCompletionDifficultyLevel(), 2);
    EXPECT_EQ(second->GetCompletedCount(), 2);
    EXPECT_EQ(last->GetUncompletedPrereq(), first);
    // Level 0 is a real completion. Code that took 0 to mean "not completed" would leave the last
    // scenario locked here.
    first->SetCompleted(0);
    EXPECT_TRUE(last->GetIsUnlocked());
}

TEST_F(GameControllerTest, GoingFromScenarioToScenarioLeavesNothingBehind) {
    // Both calls take the same path for the same simulated time, so their counts can be compared
    // directly.
    const auto playAndCount = [&] {
        Game().QuitToMainMenu();
        WaitForWorld();
        StartScene("from: Scenes/_World");
        StepSeconds(2);
        // Inactive objects are counted as well, since something left behind may merely have been
        // switched off.
        return Scenes::FindComponents<Component>(Inactive::Include).size();
    };
    // The first play is the yardstick, not the state after boot: things made once and kept for
    // good are then in both counts, and what remains is growth per play.
    const std::size_t afterFirst = playAndCount();
    EXPECT_EQ(playAndCount(), afterFirst);
}

TEST_F(GameControllerTest, WinningATutorialUnlocksTheNextAlsoAfterARestart) {
    // Looks the tutorial up anew at each use, so no reference is carried across Restart.
    const auto tutorial = [](const std::string& name) {
        return Content::Require<ScenarioInfo>("Prefabs/WorldData/ScenarioInfos/Tutorials/" + name);
    };
    // Were the next tutorial open from the start, the rest of the test would prove nothing, so it
    // stops here.
    ASSERT_FALSE(tutorial("Docking")->GetIsUnlocked());
    const auto request = std::make_shared<ScenarioLoadData>();
    request->scenarioInfo = tutorial("Flying");
    StartScenario(request);
    SkipIntro();

    // A bare mission marked as primary and reported as won stands in for playing the tutorial; the
    // world's handling of that report is what is under test.
    const Ref<Mission> won = NewSceneObject<Mission>();
    won->IsPrimary = true;
    CurrentWorld().OnMissionComplete(*won, true);
    // Lets 5.5 seconds pass between the win and the check for the end screen, which need not
    // appear at once.
    FastForward(5.5f);
    EXPECT_TRUE(UI::GetNavigator().IsCurrentScreenA<EndGameUI>());
    EXPECT_TRUE(tutorial("Docking")->GetIsUnlocked());

    Restart();
    EXPECT_TRUE(tutorial("Docking")->GetIsUnlocked());
    // One win opens one step: the restart must bring back the unlocked tutorial without opening
    // those further on.
    EXPECT_FALSE(tutorial("Wormholes")->GetIsUnlocked());
}
