#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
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
// never handed on. The folder's parent is watched too: when the folder is deleted or moved
// away the watcher logs "Stopped watching", and when a folder of that name appears again
// (or first appears, when it was missing at start) it logs "Started watching: " and watches
// that one, its files at that moment counting as present at start.
// Must be owned by a std::shared_ptr; the pool and the patterns must outlive it.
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

    // Identity of a folder: device and inode.
    struct FolderId {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        bool operator==(const FolderId&) const = default;
    };

   private:
    void updateKnownFiles();
    void checkForNewFiles();
    // Brings the watch in line with what the path names now: stops watching a folder that is
    // no longer there, starts on one that has appeared. Called with mutex_ held.
    void followFolder();
    void openSource();

    std::mutex mutex_;  // the watch of the folder and of its parent call in from two strands
    std::unique_ptr<platform::FolderWatch> source_;
    std::unique_ptr<platform::FolderWatch> parentSource_;
    std::optional<FolderId> watched_;       // the folder source_ watches
    std::optional<FolderId> failedToOpen_;  // logged once, not at every change of the parent
    std::filesystem::path path_;
    NameSet lastKnownFiles_;
    platform::WorkerPool& pool_;
    const ScreenshotPatterns& patterns_;
    std::function<void(std::string_view)> log_;
    std::function<void(const std::filesystem::path&)> processScreenshot_;
};

}  // namespace snapwarden
