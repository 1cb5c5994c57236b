#pragma once

#include <mutex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "Platform/Storage/Files.h"

// The steps that files take on their way to the disk while it lives, from whichever thread writes them, each as
// "write NAME", "sync NAME", "rename NAME" or "sync folder NAME", by the file's or the folder's own name, and the
// system's answer to each one that failed.
class DiskStepsWatched {
public:
    DiskStepsWatched()
        : before(Files::WatchDiskSteps([this](Files::DiskStep step, const Files::Path& path, std::error_code answer) {
              const std::lock_guard lock(mutex);
              steps.push_back(Describe(step) + path.filename().string());
              if (answer) failures.emplace_back(steps.back(), answer);
          })) {}
    ~DiskStepsWatched() { Files::WatchDiskSteps(std::move(before)); }
    DiskStepsWatched(const DiskStepsWatched&) = delete;

    // What was taken since the last call.
    std::vector<std::string> TakeSteps() {
        const std::lock_guard lock(mutex);
        return std::exchange(steps, {});
    }
    std::vector<std::pair<std::string, std::error_code>> TakeFailures() {
        const std::lock_guard lock(mutex);
        return std::exchange(failures, {});
    }

private:
    static std::string Describe(Files::DiskStep step) {
        switch (step) {
            case Files::DiskStep::Write: return "write ";
            case Files::DiskStep::SyncFile: return "sync ";
            case Files::DiskStep::Rename: return "rename ";
            case Files::DiskStep::SyncFolder: return "sync folder ";
        }
        return "? ";
    }

    std::mutex mutex;
    std::vector<std::string> steps;
    std::vector<std::pair<std::string, std::error_code>> failures;
    Files::DiskStepWatch before;
};
