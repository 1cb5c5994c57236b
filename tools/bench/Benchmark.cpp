/*
 * Looks up a run's options, gathers its figures as JSON members that ToJson joins in the order
 * reported, and holds the table of registered benchmarks.
 */
#include "bench/Benchmark.h"

#include "Platform/Text/Strings.h"

int BenchmarkRun::GetInt(const std::string& name, int fallback) const {
    const auto found = options.find("--" + name);
    if (found == options.end()) return fallback;
    // Text that does not parse throws rather than falling back to the default.
    if (const std::optional<int> value = Strings::ParseInt(found->second)) return *value;
    throw std::invalid_argument(Format("--{0} takes a whole number", name));
}

std::string BenchmarkRun::GetText(const std::string& name, const std::string& fallback) const {
    const auto found = options.find("--" + name);
    return found == options.end() ? fallback : found->second;
}

void BenchmarkRun::Report(const std::string& name, double value) {
    figures.push_back(Format("\"{0}\": {1:0.####}", name, value));
}

void BenchmarkRun::Report(const std::string& name, const std::string& text) {
    figures.push_back(Format("\"{0}\": \"{1}\"", name, text));
}

void BenchmarkRun::ReportJson(const std::string& name, const std::string& json) {
    figures.push_back(Format("\"{0}\": {1}", name, json));
}

std::string BenchmarkRun::ToJson() const { return '{' + Strings::Join(figures, ", ") + '}'; }

std::map<std::string, Benchmark::Function>& Benchmark::All() {
    // Built on the first call, so Benchmark objects in other source files can register during
    // static initialisation, whichever file is initialised first.
    static std::map<std::string, Function> all;
    return all;
}
