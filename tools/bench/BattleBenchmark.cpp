/*
 * Plays a seeded skirmish without a player and reports how long its frames take to update and
 * draw. MeasureBattle brings up the application, waits for the main menu's world, seeds the random
 * generator, starts the skirmish and waits again until its world runs. Only then does it time a
 * fixed number of frames, each through StepMeasuredFrame and, if asked, a draw. The times go
 * through Mean and Percentile99 into the report, next to a digest of the final world that tells
 * whether two runs fought the same battle.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include <sys/resource.h>

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Diagnostics/WorldDigest.h"
#include "Engine/Scenario/IScenarioLoader.h"
#include "Engine/Scenario/ScenarioLoadData.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Rules/SkirmishSettings.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Math/Random.h"
#include "Platform/Application.h"
#include "Platform/Content/Content.h"
#include "Platform/Rendering/QualitySettings.h"
#include "Platform/Rendering/Rendering.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Rendering/Window.h"
#include "Platform/Scene/Port.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Text/Log.h"
#include "UI/GameView.h"
#include "UI/Screens/Cinematic/CinematicScreen.h"
#include "UI/Screens/Skirmish/SkirmishSetupScreen.h"
#include "UI/Screens/Skirmish/SkirmishShipItem.h"
#include "UI/Startup/LoadingScreenUI.h"
#include "UI/UIController.h"
#include "bench/Benchmark.h"
#include "drive/TemporaryFolder.h"

namespace {
namespace Battle {

// Every step advances the game by this fixed amount, however long the step really took, so a slow
// machine simulates the same frames as a fast one.
constexpr float FrameSeconds = 1.f / 60;

double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// An empty list gives 0, which is what the draw figures report when drawing is off.
double Mean(const std::vector<double>& values) {
    double total = 0;
    for (const double value : values) total += value;
    return values.empty() ? 0 : total / static_cast<double>(values.size());
}

// The world's digest, with every unit's hull to the bit: the same seed gives the same fight, so a change meant only
// to be faster leaves it alone.
std::uint64_t FightDigest(EngineKVO& engine) {
    std::uint64_t hash = WorldDigest(engine);
    for (const Ref<Unit>& unit : engine.GetUnits()) {
        // An empty reference is left out, whereas a unit without a destructable still goes into
        // the hash, with a health of 0.
        if (!unit) continue;
        const Ref<DestructableUnit> destructable = unit->GetDestructable();
        const float health = destructable ? destructable->GetCurrentHealth() : 0.f;
        std::uint32_t bits = 0;
        std::memcpy(&bits, &health, sizeof bits);
        // The multiplication after each exclusive or makes the order of the units count as well as
        // their hulls. The unsigned product simply wraps.
        hash = (hash ^ bits) * 1099511628211ull;
    }
    return hash;
}

// Takes its own copy, since it sorts. With 3600 values it returns the one at index 3564, which has
// 35 above it; with 100 values or fewer it returns the largest.
double Percentile99(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

// One measured frame, apart from the frames that set the battle up, so that a profiler can be told to count only
// these: valgrind --tool=callgrind --toggle-collect='*Battle::StepMeasuredFrame*'
[[gnu::noinline]] void StepMeasuredFrame(Application& application) { application.Step(FrameSeconds); }

// As many teams as a skirmish takes, each of as many ships as a team takes, drawn from the ships that the skirmish
// screen offers, in the colours that it gives them.
std::vector<SkirmishTeamParams> FullLineUp(int teams, int shipsPerTeam) {
    // The settings' limits cap what is asked for, so a larger number of teams or ships is cut down
    // without an error.
    const SkirmishSettings& limits = *GameSettings::Current().skirmishSettings;
    const std::vector<SkirmishTeamParamsItem> pool = SkirmishHelper::GetAvailableShips(false, nullptr);
    if (pool.empty()) throw std::runtime_error("The skirmish screen offers no ships");
    std::vector<SkirmishTeamParams> lineUp(std::min(teams, limits.MaxSkirmishTeams));
    for (int i = 0; i < std::ssize(lineUp); ++i) {
        for (int s = 0; s < std::min(shipsPerTeam, limits.MaxSkirmishTeamShips); ++s)
            lineUp[i].ShipItems.push_back(pool[Random::Range(0, static_cast<int>(pool.size()))]);
        // Teams beyond the end of the colour list keep the colour that SkirmishTeamParams starts
        // with.
        if (i < std::ssize(limits.DefaultTeamColours)) lineUp[i].TeamColor = limits.DefaultTeamColours[i];
    }
    return lineUp;
}

// True once the given scenario's world is initialised and nothing is loading any more. Comparing
// the scenario matters after a switch: the menu's world may still be up when the skirmish is asked
// for, and must not pass for it.
bool WorldIsRunning(const Ref<ScenarioInfo>& scenario) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine && engine->GetWorld() && engine->GetWorld()->HasInitialised() &&
           engine->GetWorld()->scenarioInfo == scenario && !Port<IScenarioLoader>::Get()->IsLoading() &&
           !EngineKVO::IsLoading() && !LoadingScreenUI::Instance();
}

// A skirmish of full teams, started as the skirmish screen starts one, with every frame updated and, unless
// --draw 0, drawn into an off-screen window of --width by --height at graphics --quality (0 is the lowest).
void MeasureBattle(BenchmarkRun& run) {
    const int width = run.GetInt("width", 1280), height = run.GetInt("height", 720);
    const int quality = run.GetInt("quality", 0);
    const bool draw = run.GetInt("draw", 1) != 0;
    // An explicit frame count wins over the seconds, which are game time: 10 seconds make 600
    // frames, however long they take to compute.
    const int frameCount = run.GetInt("frames", run.GetInt("seconds", 60) * 60);

    // Declared before the application, so the folder is destroyed after it; the data folder is set
    // before the application is constructed.
    TemporaryFolder dataFolder;
    Files::SetDataFolder(dataFolder.GetPath());
    Screen::SetSize(width, height);
    Application application;
    if (draw) application.OpenWindow({.Title = "Battle", .Width = width, .Height = height, .OffScreen = true});
    Instantiate(*Content::Require<SceneObject>("Prefabs/Application/GameController"));
    for (int i = 0; i < 600 && !(UIController::Instance() && UIController::Instance()->HasLoaded()); ++i)
        application.Step(FrameSeconds);
    // The skirmish screen is opened from the main menu, over the scene that the menu shows.
    GameController& game = *GameController::Instance();
    game.QuitToMainMenu();
    // Waits at most 3600 steps, a minute of game time. The loop ends the same way on success and
    // on running out, so the check after it decides.
    for (int i = 0; i < 60 * 60 && !WorldIsRunning(game.MainMenuScenario); ++i) application.Step(FrameSeconds);
    if (!WorldIsRunning(game.MainMenuScenario)) throw std::runtime_error("The main menu did not come up");
    Preferences::SetInt(GameController::GraphicsQualityLevelKey, quality);
    game.ApplyQualityLevel();

    // Seeded only now, because the number of steps spent waiting above may vary and any of them
    // may draw random numbers. The line-up is drawn from the same generator, so it follows the
    // seed too.
    Random::Seed(run.GetInt("seed", 1));
    SkirmishSetupScreen::PlaySkirmish(FullLineUp(run.GetInt("teams", 8), run.GetInt("ships", 12)), {}, false);
    for (int i = 0; i < 60 * 120 && !WorldIsRunning(game.SkirmishScenarioInfo); ++i) application.Step(FrameSeconds);
    if (!WorldIsRunning(game.SkirmishScenarioInfo)) throw std::runtime_error("The skirmish did not start");
    EngineKVO& engine = *EngineKVO::Instance();
    const Ref<CinematicScreen> cinematic = GameView::Instance()->GetCinematicScreen();
    if (cinematic->IsPlaying()) cinematic->Finish();

    // Counted before the first measured frame, so this is the strength at the start and not the
    // number of survivors.
    int ships = 0;
    for (const Ref<Sector>& sector : engine.GetSectors())
        for (const Ref<Unit>& ship : sector->GetUnitsByType(UnitType::Ship)) ships += ship->IsValidAndNotDestroyed();
    int kills = 0;
    const Ref<SceneObject> subscriber = SceneObject::Create("Battle benchmark");
    // Subscribed after the setup, so only losses in the measured frames count, and of those only
    // ships.
    engine.UnitKilled.Subscribe(*subscriber, [&](EngineKVO&, Unit& unit, Ref<Sector>, Ref<Unit>, Ref<Faction>) {
        if (unit.GetUnitType() == UnitType::Ship) ++kills;
    });

    const int errorsBefore = Log::GetErrorCount();
    std::vector<double> updates, draws, drawCalls;
    // Reserved ahead so that growing the lists does not fall into the measurement: an update time
    // is appended after the draw's span has begun.
    updates.reserve(frameCount);
    draws.reserve(frameCount);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frameCount; ++frame) {
        const auto frameStart = std::chrono::steady_clock::now();
        StepMeasuredFrame(application);
        const auto updated = std::chrono::steady_clock::now();
        updates.push_back(Milliseconds(updated - frameStart));
        // Without drawing, both draw lists stay empty and no window is needed.
        if (!draw) continue;
        application.Draw();
        drawCalls.push_back(Rendering::GetDrawCalls());
        Window::GetCurrent()->Present();
        // The draw time runs from the end of the update and includes presenting the frame.
        draws.push_back(Milliseconds(std::chrono::steady_clock::now() - updated));
    }
    const double seconds = Milliseconds(std::chrono::steady_clock::now() - start) / 1000;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    run.Report("quality", std::string(QualitySettings::GetCurrent().Name));
    run.Report("width", width);
    run.Report("height", height);
    run.Report("frames", frameCount);
    run.Report("ships", ships);
    run.Report("kills", kills);
    run.Report("errors", Log::GetErrorCount() - errorsBefore);
    run.Report("update_ms_mean", Mean(updates));
    run.Report("update_ms_p99", Percentile99(updates));
    run.Report("draw_ms_mean", Mean(draws));
    run.Report("draw_calls_mean", Mean(drawCalls));
    // Taken from real time over the whole loop: 3600 frames in 20 seconds give 180. With drawing
    // off it is the rate of updates alone.
    run.Report("fps", seconds > 0 ? frameCount / seconds : 0);
    // Linux gives this peak in kilobytes. It covers the whole process so far, loading and menu
    // included.
    run.Report("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
    // Sixteen hexadecimal digits, padded with zeros, and the terminator. The digest is taken after
    // the timed loop, so its cost is in none of the times.
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(FightDigest(engine)));
    run.Report("digest", std::string(digest));
}

}  // namespace Battle

const Benchmark battleBenchmark("battle", Battle::MeasureBattle);

}  // namespace
