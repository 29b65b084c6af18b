#pragma once
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/local_time.h"
#include "platform/text_regex.h"

namespace snapwarden {

// The four screenshot name patterns, case-insensitive, in the order they are tried. Matching
// is not thread-safe: use one set per thread, or one at a time.
struct ScreenshotPatterns {
    std::vector<platform::Regex> patterns;
};

// nullopt when a pattern fails to compile.
[[nodiscard]] std::optional<ScreenshotPatterns> compileScreenshotPatterns();

// True when a pattern matches the whole bare file name.
[[nodiscard]] bool isScreenshot(std::string_view name, const ScreenshotPatterns& patterns);

// Full paths that have entered the rename pipeline; never emptied. Safe across threads.
class ProcessedFiles {
   public:
    // Adds `path` and says whether it was new, as one step.
    [[nodiscard]] bool insertIfNew(const std::string& path);

   private:
    std::mutex mutex_;
    std::unordered_set<std::string> paths_;
};

// "MMdd_HHmm" of a local date and time.
[[nodiscard]] std::string dateStamp(const platform::LocalDateTime& when);

// The text after the last dot of the last path component; empty when it has no dot.
[[nodiscard]] std::string extensionOf(const std::filesystem::path& path);

// The first of "<baseName>.<ext>", "<baseName>_1.<ext>", "<baseName>_2.<ext>"... that names
// no entry in `directory`; a bare name.
[[nodiscard]] std::string generateUniqueFilename(const std::filesystem::path& directory,
                                                 std::string_view baseName, std::string_view ext);

}  // namespace snapwarden
