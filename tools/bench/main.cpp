/*
 * Runs the benchmark named by the first argument and prints its result as JSON, returning 0, or 1
 * when it throws and 2 on bad usage.
 */
#include <cstdio>

#include "Platform/Text/Log.h"
#include "bench/Benchmark.h"

int main(int argc, char** argv) {
    const auto benchmark = Benchmark::All().find(argc > 1 ? argv[1] : "");
    // Program, name and whole option pairs make argc even, which keeps argv[i + 1] in range below.
    if (benchmark == Benchmark::All().end() || argc % 2 != 0) {
        std::fputs("usage: veltrane-bench NAME [--option VALUE]...\nNAME is one of:\n", stderr);
        for (const auto& [name, function] : Benchmark::All()) std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }

    std::map<std::string, std::string> options;
    for (int i = 2; i < argc; i += 2) options[argv[i]] = argv[i + 1];
    try {
        BenchmarkRun run(options);
        benchmark->second(run);
        std::puts(run.ToJson().c_str());
        return 0;
    } catch (const std::exception& error) {
        Log::Error("{0}", error);
        return 1;
    }
}
