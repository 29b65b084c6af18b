#include "snapwarden/watcher.h"

#include <system_error>
#include <utility>

namespace snapwarden {

std::optional<NameSet> listEntryNames(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return std::nullopt;
    NameSet names;
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        names.insert(it->path().filename().string());
    }
    // A listing cut short would make the missing names look new at the next check.
    if (ec) return std::nullopt;
    return names;
}

std::vector<std::string> newScreenshotNames(const NameSet& listed, const NameSet& known,
                                            const ScreenshotPatterns& patterns) {
    std::vector<std::string> names;
    for (const std::string& name : listed) {
        if (!known.contains(name) && isScreenshot(name, patterns)) names.push_back(name);
    }
    return names;
}

DirectoryWatcher::DirectoryWatcher(
    std::filesystem::path path, platform::WorkerPool& pool, const ScreenshotPatterns& patterns,
    std::function<void(std::string_view)> log,
    std::function<void(const std::filesystem::path&)> processScreenshot)
    : path_(std::move(path)),
      pool_(pool),
      patterns_(patterns),
      log_(std::move(log)),
      processScreenshot_(std::move(processScreenshot)) {}

void DirectoryWatcher::start() {
    updateKnownFiles();
    source_ = platform::FolderWatch::open(pool_, path_, [weak = weak_from_this()] {
        if (const std::shared_ptr<DirectoryWatcher> self = weak.lock()) self->checkForNewFiles();
    });
    if (!source_) {
        log_("Failed to open directory for watching: " + path_.string());
        return;
    }
    log_("Started watching: " + path_.string());
}

void DirectoryWatcher::stop() {
    if (source_) source_->cancel();
    source_.reset();
    log_("Stopped watching");
}

void DirectoryWatcher::updateKnownFiles() {
    if (std::optional<NameSet> names = listEntryNames(path_)) lastKnownFiles_ = std::move(*names);
}

void DirectoryWatcher::checkForNewFiles() {
    std::optional<NameSet> listed = listEntryNames(path_);
    if (!listed) return;
    for (const std::string& name : newScreenshotNames(*listed, lastKnownFiles_, patterns_)) {
        pool_.runAfter(kHandOnDelay,
                       [process = processScreenshot_, full = path_ / name] { process(full); });
    }
    lastKnownFiles_ = std::move(*listed);
}

}  // namespace snapwarden
