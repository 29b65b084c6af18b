#include "snapwarden/screenshot.h"

#include <array>
#include <cstdio>
#include <system_error>

namespace snapwarden {

std::optional<ScreenshotPatterns> compileScreenshotPatterns() {
    static constexpr std::array<std::string_view, 4> kSources = {
        R"(^Screenshot \d{4}-\d{2}-\d{2} at \d{1,2}\.\d{2}\.\d{2}.*\.(png|jpg|jpeg)$)",
        R"(^Screen Shot \d{4}-\d{2}-\d{2} at \d{1,2}\.\d{2}\.\d{2}.*\.(png|jpg|jpeg)$)",
        R"(^CleanShot.*\.(png|jpg|jpeg)$)",
        R"(^Kapture.*\.(png|jpg|jpeg|gif)$)",
    };
    ScreenshotPatterns out;
    for (const std::string_view source : kSources) {
        std::optional<platform::Regex> compiled = platform::Regex::compile(source, true);
        if (!compiled) return std::nullopt;
        out.patterns.push_back(std::move(*compiled));
    }
    return out;
}

bool isScreenshot(std::string_view name, const ScreenshotPatterns& patterns) {
    // A whole-name match, not a search: "$" would also match before a final line feed, and a
    // name with a line feed in it would then split its log line in two.
    for (const platform::Regex& pattern : patterns.patterns) {
        if (pattern.matchesWhole(name)) return true;
    }
    return false;
}

bool ProcessedFiles::insertIfNew(const std::string& path) {
    const std::lock_guard lock(mutex_);
    return paths_.insert(path).second;
}

std::string dateStamp(const platform::LocalDateTime& when) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%02d%02d_%02d%02d", when.month, when.day, when.hour,
                  when.minute);
    return text.data();
}

std::string extensionOf(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string generateUniqueFilename(const std::filesystem::path& directory,
                                   std::string_view baseName, std::string_view ext) {
    const auto taken = [&](const std::string& candidate) {
        std::error_code ec;
        // Any entry counts, a dangling link included: the move would refuse it as well. A
        // name that cannot be looked up (type "none") is left to the move to report.
        const std::filesystem::file_type type =
            std::filesystem::symlink_status(directory / candidate, ec).type();
        return type != std::filesystem::file_type::not_found &&
               type != std::filesystem::file_type::none;
    };
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on chains of std::string operator+.
    const auto named = [&](std::string_view counter) {
        std::string name(baseName);
        if (!counter.empty()) name.append("_").append(counter);
        return name.append(".").append(ext);
    };
    std::string candidate = named("");
    for (unsigned long counter = 1; taken(candidate); ++counter) {
        candidate = named(std::to_string(counter));
    }
    return candidate;
}

}  // namespace snapwarden
