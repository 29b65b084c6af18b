#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sortbeam {

enum class Operation {
    Usage,                // fewer than two arguments
    MissingPath,          // nothing exists at the path
    ApplyTag,             // value: category
    ApplyCustomTag,       // value: tag name, secondValue: colour name
    ApplyRules,           // value: rule document
    RemoveTag,            // value: category
    CategorizeDirectory,  // a directory, or "--batch"
    CategorizeFile,
};

struct OperationChoice {
    Operation operation = Operation::Usage;
    std::string path;
    std::string value;
    std::string secondValue;
};

struct PathState {
    bool exists = false;
    bool isDirectory = false;
};

// Answers whether something exists at a path and whether it is a directory.
using PathProbe = std::function<PathState(const std::string&)>;

// Picks the one operation for the argument vector (element 0 is the program). The path must
// exist before any option counts; then the tag and rule options are tried in a fixed order,
// each only when all its values are present.
[[nodiscard]] OperationChoice chooseOperation(const std::vector<std::string>& arguments,
                                              const PathProbe& probe);

// The file system's answer, following a final symbolic link.
[[nodiscard]] PathState probePath(const std::string& path);

[[nodiscard]] nlohmann::json usageError();
[[nodiscard]] nlohmann::json missingPathError(const std::string& path);

}  // namespace sortbeam
