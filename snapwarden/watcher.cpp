/*
 * Watches one folder for new screenshot files and hands each new one to a callback after a delay
 * on the worker pool. Each event lists the folder and compares the names against the previous
 * listing. Names that are new and match the patterns are scheduled, and the listing then becomes
 * the known set. A second watch on the parent folder, together with a (device, inode) identity,
 * notices when the folder is created, deleted or replaced, and then reopens the watch on it. One
 * mutex guards all of this state, and the watch callbacks reach the watcher only through weak
 * pointers.
 */
#include "snapwarden/watcher.h"

#include <sys/stat.h>

#include <system_error>
#include <utility>

namespace snapwarden {

// Returns the bare names in the folder, or nullopt when it cannot be opened or read to the end.
std::optional<NameSet> listEntryNames(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return std::nullopt;
    NameSet names;
    // increment reports errors through ec, and the check after the loop turns any error into
    // nullopt.
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        names.insert(it->path().filename().string());
    }
    // A listing cut short would make the missing names look new at the next check.
    if (ec) return std::nullopt;
    return names;
}

// Keeps the names that are in listed, absent from known, and matching a pattern. For example,
// listed {"a.png", "CleanShot x.png"} with known {"a.png"} gives only "CleanShot x.png".
std::vector<std::string> newScreenshotNames(const NameSet& listed, const NameSet& known,
                                            const ScreenshotPatterns& patterns) {
    std::vector<std::string> names;
    for (const std::string& name : listed) {
        if (!known.contains(name) && isScreenshot(name, patterns)) names.push_back(name);
    }
    return names;
}

// Only stores its collaborators; no watch is opened until start.
DirectoryWatcher::DirectoryWatcher(
    std::filesystem::path path, platform::WorkerPool& pool, const ScreenshotPatterns& patterns,
    std::function<void(std::string_view)> log,
    std::function<void(const std::filesystem::path&)> processScreenshot)
    : path_(std::move(path)),
      pool_(pool),
      patterns_(patterns),
      log_(std::move(log)),
      processScreenshot_(std::move(processScreenshot)) {}

namespace {

// stat follows links, so this is the identity of the directory the path currently leads to. It is
// nullopt when the path is missing or is not a directory.
std::optional<DirectoryWatcher::FolderId> folderAt(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    return DirectoryWatcher::FolderId{static_cast<std::uint64_t>(st.st_dev),
                                      static_cast<std::uint64_t>(st.st_ino)};
}

}  // namespace

// weak_from_this gives a usable pointer only when the watcher is owned by a std::shared_ptr;
// otherwise the callbacks find nothing to lock and do nothing. The parent callback takes the mutex
// itself, so it waits until start has finished.
void DirectoryWatcher::start() {
    const std::lock_guard lock(mutex_);
    // The parent's entries tell when the folder is created, deleted or moved; a missing
    // parent just leaves the watcher without that.
    parentSource_ =
        platform::FolderWatch::open(pool_, path_.parent_path(), [weak = weak_from_this()] {
            if (const std::shared_ptr<DirectoryWatcher> self = weak.lock()) {
                const std::lock_guard relock(self->mutex_);
                self->followFolder();
            }
        });
    openSource();
    if (!source_) log_("Failed to open directory for watching: " + path_.string());
}

// Drops both watches and the folder identity under the mutex.
void DirectoryWatcher::stop() {
    const std::lock_guard lock(mutex_);
    if (parentSource_) parentSource_->cancel();
    parentSource_.reset();
    if (source_) source_->cancel();
    source_.reset();
    watched_.reset();
    log_("Stopped watching");
}

// Must be called with the mutex held. The listing is taken before the watch opens, so files
// already present are not reported as new.
void DirectoryWatcher::openSource() {
    const std::optional<FolderId> before = folderAt(path_);
    updateKnownFiles();
    source_ = platform::FolderWatch::open(pool_, path_, [weak = weak_from_this()] {
        if (const std::shared_ptr<DirectoryWatcher> self = weak.lock()) self->checkForNewFiles();
    });
    if (!source_) {
        // Remembers which folder failed, so later parent events do not retry, and log again, for
        // that same folder. A different folder, with a new inode, is still tried.
        failedToOpen_ = before;
        return;
    }
    // The folder may have been swapped between the first look and the watch: look again.
    watched_ = folderAt(path_);
    if (!watched_ || watched_ != before) updateKnownFiles();
    failedToOpen_.reset();
    log_("Started watching: " + path_.string());
}

// Must be called with the mutex held. It keeps a live watch whose folder identity is unchanged;
// otherwise it drops the watch and reopens on whatever folder is now at the path.
void DirectoryWatcher::followFolder() {
    const std::optional<FolderId> now = folderAt(path_);
    if (source_ && now && now == watched_) return;
    if (source_) {
        source_->cancel();
        source_.reset();
        watched_.reset();
        log_("Stopped watching");
    }
    if (!now || (failedToOpen_ && *failedToOpen_ == *now)) return;
    openSource();
    if (!source_) log_("Failed to open directory for watching: " + path_.string());
}

// A failed listing leaves the previous known set in place.
void DirectoryWatcher::updateKnownFiles() {
    if (std::optional<NameSet> names = listEntryNames(path_)) lastKnownFiles_ = std::move(*names);
}

// Runs on each folder event.
void DirectoryWatcher::checkForNewFiles() {
    const std::lock_guard lock(mutex_);
    // A changed identity means the event came from a folder that no longer sits at the path, so
    // the watch is moved instead of listing.
    if (!source_ || folderAt(path_) != watched_) {
        followFolder();
        return;
    }
    std::optional<NameSet> listed = listEntryNames(path_);
    if (!listed) return;
    for (const std::string& name : newScreenshotNames(*listed, lastKnownFiles_, patterns_)) {
        // Each task captures its own copy of the callback and the full path, so it never touches
        // the watcher when it runs after kHandOnDelay.
        pool_.runAfter(kHandOnDelay,
                       [process = processScreenshot_, full = path_ / name] { process(full); });
    }
    // Replacing the known set drops removed names too, so a file that reappears under an old name
    // counts as new.
    lastKnownFiles_ = std::move(*listed);
}

}  // namespace snapwarden
