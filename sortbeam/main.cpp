#include <string>
#include <vector>

#include "platform/json_out.h"
#include "sortbeam/categorise/categorize.h"
#include "sortbeam/categorise/command_line.h"
#include "sortbeam/tags/rule_apply.h"
#include "sortbeam/tags/tag_commands.h"

namespace {

nlohmann::json run(const sortbeam::OperationChoice& choice) {
    using sortbeam::Operation;
    switch (choice.operation) {
        case Operation::Usage:
            return sortbeam::usageError();
        case Operation::MissingPath:
            return sortbeam::missingPathError(choice.path);
        case Operation::ApplyTag:
            return sortbeam::applyTag(choice.path, choice.value);
        case Operation::ApplyCustomTag:
            return sortbeam::applyCustomTag(choice.path, choice.value, choice.secondValue);
        case Operation::ApplyRules:
            return sortbeam::applyRulesFromJSON(choice.path, choice.value);
        case Operation::RemoveTag:
            return sortbeam::removeTag(choice.path, choice.value);
        case Operation::CategorizeDirectory:
            return sortbeam::categorizeDirectory(choice.path);
        case Operation::CategorizeFile:
            return sortbeam::categorizeFile(choice.path);
    }
    return sortbeam::usageError();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    const nlohmann::json result = run(sortbeam::chooseOperation(arguments, sortbeam::probePath));
    platform::printLine(platform::compactJson(result));
    return 0;
}
