/*
 * Turns the argument vector into one operation with its path and option values, and builds the
 * JSON results for the usage and missing-path errors. chooseOperation takes the path from element
 * 1 and asks an injected probe about it. Only then does it search the whole vector for options;
 * probePath is the probe that asks std::filesystem.
 */
#include "sortbeam/command_line.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace sortbeam {
namespace {

// The ErrorResults test compares this exact text.
constexpr std::string_view kUsage =
    "Usage: sortbeam <file|directory> [--batch] [--apply-tag <category>] [--apply-custom-tag "
    "<name> <color>] [--apply-rules <json>] [--remove-tag <category>]";

// Options match whole elements exactly, anywhere in the vector; the first occurrence counts.
std::optional<std::size_t> firstIndex(const std::vector<std::string>& arguments,
                                      std::string_view option) {
    const auto found = std::find(arguments.begin(), arguments.end(), option);
    if (found == arguments.end()) return std::nullopt;
    return static_cast<std::size_t>(found - arguments.begin());
}

// The option's index when it is present with `values` elements after it.
std::optional<std::size_t> withValues(const std::vector<std::string>& arguments,
                                      std::string_view option, std::size_t values) {
    const std::optional<std::size_t> at = firstIndex(arguments, option);
    // The last value must lie inside the vector: "--apply-tag" at index 2 of four elements passes
    // since 2 + 1 < 4, while at index 3 it does not.
    if (at && *at + values < arguments.size()) return at;
    return std::nullopt;
}

}  // namespace

OperationChoice chooseOperation(const std::vector<std::string>& arguments, const PathProbe& probe) {
    OperationChoice choice;
    // Without a path the choice stays Usage and the probe is never called.
    if (arguments.size() < 2) return choice;
    choice.path = arguments[1];

    const PathState state = probe(choice.path);
    if (!state.exists) {
        choice.operation = Operation::MissingPath;
        return choice;
    }
    // Options are tried in this fixed order whatever their positions, so an option earlier in this
    // chain wins even when it appears later in the vector.
    if (const auto at = withValues(arguments, "--apply-tag", 1)) {
        choice.operation = Operation::ApplyTag;
        choice.value = arguments[*at + 1];
    } else if (const auto customAt = withValues(arguments, "--apply-custom-tag", 2)) {
        choice.operation = Operation::ApplyCustomTag;
        choice.value = arguments[*customAt + 1];
        choice.secondValue = arguments[*customAt + 2];
    } else if (const auto rulesAt = withValues(arguments, "--apply-rules", 1)) {
        choice.operation = Operation::ApplyRules;
        choice.value = arguments[*rulesAt + 1];
    } else if (const auto removeAt = withValues(arguments, "--remove-tag", 1)) {
        choice.operation = Operation::RemoveTag;
        choice.value = arguments[*removeAt + 1];
    } else if (state.isDirectory || firstIndex(arguments, "--batch")) {
        choice.operation = Operation::CategorizeDirectory;
    } else {
        choice.operation = Operation::CategorizeFile;
    }
    return choice;
}

PathState probePath(const std::string& path) {
    std::error_code ec;
    // status follows a final symbolic link, so a dangling link reports no file; the error_code
    // overload reports failures instead of throwing.
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    PathState state;
    state.exists = !ec && std::filesystem::exists(status);
    state.isDirectory = state.exists && std::filesystem::is_directory(status);
    return state;
}

nlohmann::json usageError() { return nlohmann::json{{"success", false}, {"error", kUsage}}; }

nlohmann::json missingPathError(const std::string& path) {
    return nlohmann::json{{"success", false}, {"error", "Path does not exist: " + path}};
}

}  // namespace sortbeam
