#pragma once

#include <chrono>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "Platform/Text/Format.h"

// One run of a benchmark: its "--name value" options, and the figures that it prints as one line of JSON.
class BenchmarkRun {
public:
    explicit BenchmarkRun(std::map<std::string, std::string> options) : options(std::move(options)) {}

    int GetInt(const std::string& name, int fallback) const;
    std::string GetText(const std::string& name, const std::string& fallback) const;
    void Report(const std::string& name, double value);
    void Report(const std::string& name, const std::string& text);
    void ReportJson(const std::string& name, const std::string& json);  // a value that is already JSON
    std::string ToJson() const;

private:
    std::map<std::string, std::string> options;
    std::vector<std::string> figures;
};

// Registers a benchmark under the name that the command line gives: const Benchmark scene("scene", MeasureScene);
struct Benchmark {
    using Function = void (*)(BenchmarkRun&);

    Benchmark(const std::string& name, Function function) { All()[name] = function; }
    static std::map<std::string, Function>& All();
};

// The processor time that the calling thread has had since it started, in seconds: what it worked, and not what it
// waited for a core or for other threads.
inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The processor time of every thread of the process.
inline double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The mean wall-clock seconds of one call.
template <class Work>
double SecondsOf(const Work& work, int repeats = 1) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeats;
}
