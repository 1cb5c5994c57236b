/*
 * Measures each frame's wall-clock interval and processor time in a component that WatchFrames
 * puts into the game. Every update after the first adds one frame to three sets of figures: the
 * whole run's, the current minute's and those since the last request. The minute's set is printed
 * and emptied by the update itself, the last by DescribeFramesSinceAsked. Both describing
 * functions find the component by its type and return an empty text without it.
 */
#include "drive/FrameWatch.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "Engine/Core/EngineKVO.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Scene/Time.h"

namespace {

using FrameClock = std::chrono::steady_clock;

double ProcessorSeconds(clockid_t clock) {
    // Zeroed, so that a clock that cannot be read gives 0.
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
// This clock is that of the calling thread, so the reading is the main thread's only when taken
// there, as in OnUpdate.
double MainThreadSeconds() { return ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID); }
// Every thread's: the main thread's with the drawing threads', the sound's and the saves'.
double ProcessSeconds() { return ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID); }

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (std::FILE* file = std::fopen("/proc/self/statm", "r")) {
        // The second number is the resident pages, each counted as 4096 bytes: 25600 pages make
        // 100 MB. A file that cannot be opened or read gives 0.
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    return static_cast<double>(resident) * 4096 / (1024 * 1024);
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes. It is the peak since the process began, not since the
    // watch did.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

// The figures of a run of frames, in milliseconds.
struct FrameFigures {
    // Filled together by Add, so one index means the same frame in all three.
    std::vector<float> intervals, work, allWork;

    void Add(double interval, double mainThread, double process) {
        intervals.push_back(static_cast<float>(interval * 1000));
        work.push_back(static_cast<float>(mainThread * 1000));
        allWork.push_back(static_cast<float>(process * 1000));
    }

    // Takes a copy, as nth_element reorders what it works on. The position is rounded down: of 10
    // values, the 0.99 percentile is at 0.99 * 9 = 8.91, so index 8, the second largest.
    static float Percentile(std::vector<float> values, double fraction) {
        // Must come first: size() - 1 would wrap round for an empty list.
        if (values.empty()) return 0;
        const auto at = values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
        std::nth_element(values.begin(), at, values.end());
        return *at;
    }
    static double Mean(const std::vector<float>& values) {
        double sum = 0;
        for (const float value : values) sum += value;
        return values.empty() ? 0 : sum / static_cast<double>(values.size());
    }

    std::string Describe() const {
        double seconds = 0;
        for (const float interval : intervals) seconds += interval / 1000;
        const auto slow = std::ranges::count_if(intervals, [](float interval) { return interval > 50; });
        char text[320];
        // With no frames each figure reads 0; the maximum needs its own check, as there is no
        // element to dereference.
        std::snprintf(text, sizeof text,
                      "%zu over %.1f s, interval ms mean %.2f p50 %.2f p99 %.2f max %.1f, over 50 ms %td, main thread ms "
                      "mean %.2f p99 %.2f, all threads ms mean %.2f p99 %.2f",
                      intervals.size(), seconds, Mean(intervals), Percentile(intervals, 0.5), Percentile(intervals, 0.99),
                      intervals.empty() ? 0.0 : *std::ranges::max_element(intervals), slow, Mean(work), Percentile(work, 0.99),
                      Mean(allWork), Percentile(allWork, 0.99));
        return text;
    }
};

// Kept across scenes, it times each frame's update against the one before.
class FrameCounter : public Component {
    COMPONENT(FrameCounter, Component)

public:
    // Whole is never emptied, since its percentiles need every frame of the run.
    FrameFigures Whole, Minute, SinceAsked;
    double FirstMemory = 0, LastMemory = 0;

    std::string Describe() const {
        char memory[96];
        std::snprintf(memory, sizeof memory, ", memory MB %.0f to %.0f (peak %.0f)", FirstMemory, LastMemory,
                      PeakResidentMegabytes());
        return "frames: " + Whole.Describe() + memory;
    }

protected:
    void OnUpdate() override {
        const FrameClock::time_point now = FrameClock::now();
        const double mainThread = MainThreadSeconds(), process = ProcessSeconds();
        // The first update has none before it to measure from, so it only takes the starting
        // readings: 100 updates give 99 frames.
        if (!started) {
            started = true;
            start = minuteStart = lastFrame = now;
            lastMainThread = mainThread;
            lastProcess = process;
            return;
        }
        const double interval = std::chrono::duration<double>(now - lastFrame).count();
        // The processor clocks run on from their start, so a frame's share is the difference from
        // the last reading.
        for (FrameFigures* figures : {&Whole, &Minute, &SinceAsked})
            figures->Add(interval, mainThread - lastMainThread, process - lastProcess);
        // Set to the reading from the top of the update, so the time spent on the report below
        // counts towards the next frame.
        lastFrame = now;
        lastMainThread = mainThread;
        lastProcess = process;
        // The frame that completes the minute has already been added, so it belongs to the minute
        // being printed.
        if (now - minuteStart < std::chrono::minutes(1)) return;
        LastMemory = ResidentMegabytes();
        const Ref<EngineKVO> engine = EngineKVO::Instance();
        // Without an engine instance the game's age is printed as 0.
        std::fprintf(stderr, "frames at %.0f s: %s, time scale %g, game at %.0f s, memory MB %.1f\n",
                     std::chrono::duration<double>(now - start).count(), Minute.Describe().c_str(),
                     static_cast<double>(Time::GetScale()), engine ? engine->ScenarioElapsedTime : 0.0, LastMemory);
        std::fflush(stderr);
        Minute = {};
        // Counts from this frame rather than from the full minute, so an overrun after a long
        // frame is not made up for in the next one.
        minuteStart = now;
    }

private:
    bool started = false;
    FrameClock::time_point start, minuteStart, lastFrame;
    double lastMainThread = 0, lastProcess = 0;
};

DESCRIBE(FrameCounter) {}

void WatchFrames() {
    // A second call leaves the running counter and its figures alone.
    if (Scenes::FindComponent<FrameCounter>()) return;
    const Ref<SceneObject> object = SceneObject::Create("FrameCounter");
    // Otherwise the counter would go with its scene, and its figures with it.
    Scenes::KeepAcrossScenes(*object);
    const Ref<FrameCounter> counter = object->AddComponent<FrameCounter>();
    counter->FirstMemory = counter->LastMemory = ResidentMegabytes();
}

std::string DescribeFrames() {
    const Ref<FrameCounter> counter = Scenes::FindComponent<FrameCounter>();
    if (!counter) return {};
    // Read anew, as the last reading may be up to a minute old.
    counter->LastMemory = ResidentMegabytes();
    return counter->Describe();
}

std::string DescribeFramesSinceAsked() {
    const Ref<FrameCounter> counter = Scenes::FindComponent<FrameCounter>();
    // Also empty before the second update and when no frame has passed since the last call.
    if (!counter || counter->SinceAsked.intervals.empty()) return {};
    const std::string text = "frames since asked: " + counter->SinceAsked.Describe();
    // Emptied only once the text is made; the whole run's figures stay.
    counter->SinceAsked = {};
    return text;
}
