#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/watch.h"
#include "snapwarden/screenshot.h"

namespace snapwarden {

using NameSet = std::unordered_set<std::string>;

// Every entry name of `folder`, hidden ones included; nullopt when it cannot be listed.
[[nodiscard]] std::optional<NameSet> listEntryNames(const std::filesystem::path& folder);

// The names of `listed` that are not `known` and look like screenshots, in no particular order.
[[nodiscard]] std::vector<std::string> newScreenshotNames(const NameSet& listed,
                                                          const NameSet& known,
                                                          const ScreenshotPatterns& patterns);

// Notices files that newly appear in one folder and hands each one whose name looks like a
// screenshot to `processScreenshot`, one second after noticing it. Files present at start are
// never handed on. Must be owned by a std::shared_ptr; the pool and the patterns must outlive it.
class DirectoryWatcher : public std::enable_shared_from_this<DirectoryWatcher> {
   public:
    static constexpr std::chrono::milliseconds kHandOnDelay{1000};

    DirectoryWatcher(std::filesystem::path path, platform::WorkerPool& pool,
                     const ScreenshotPatterns& patterns, std::function<void(std::string_view)> log,
                     std::function<void(const std::filesystem::path&)> processScreenshot);

    // Takes the first listing and starts watching; logs "Started watching: " or, when the
    // folder cannot be watched, "Failed to open directory for watching: " and stays inert.
    void start();
    // Stops watching and logs "Stopped watching".
    void stop();

   private:
    void updateKnownFiles();
    void checkForNewFiles();

    std::unique_ptr<platform::FolderWatch> source_;
    std::filesystem::path path_;
    NameSet lastKnownFiles_;  // touched by start, then only by the watch's serial calls
    platform::WorkerPool& pool_;
    const ScreenshotPatterns& patterns_;
    std::function<void(std::string_view)> log_;
    std::function<void(const std::filesystem::path&)> processScreenshot_;
};

}  // namespace snapwarden
