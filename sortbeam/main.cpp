#include <csignal>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "platform/json_out.h"
#include "sortbeam/categorise/categorise.h"
#include "sortbeam/command_line.h"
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

// Address space kept back for the way out of a failed allocation: unwinding frees what was built
// so far, and freeing a JSON tree allocates (its destructor walks the tree with a stack of its
// own), which with no memory left would end the process instead of reaching the handler in
// main. Only reserved, never touched, so it costs no memory unless it is used.
constexpr std::size_t kUnwindReserve = std::size_t{16} << 20;
void* unwindReserve = nullptr;

void releaseReserveAndFail() {
    std::free(unwindReserve);
    unwindReserve = nullptr;
    std::set_new_handler(nullptr);
    throw std::bad_alloc();
}

}  // namespace

int main(int argc, char** argv) {
    // The host reads one document whatever happens; an exception that left main would print a
    // message on standard error and end the process by a signal instead.
    // A reader that has gone away makes the one write fail instead of ending the process.
    ::signal(SIGPIPE, SIG_IGN);
    unwindReserve = std::malloc(kUnwindReserve);
    std::set_new_handler(releaseReserveAndFail);
    try {
        const std::vector<std::string> arguments(argv, argv + argc);
        const nlohmann::json result =
            run(sortbeam::chooseOperation(arguments, sortbeam::probePath));
        platform::printLine(platform::compactJson(result));
    } catch (const std::bad_alloc&) {
        platform::printLine(R"({"error":"Out of memory","success":false})");
    } catch (const std::exception&) {
        platform::printLine(R"({"error":"Internal error","success":false})");
    }
    return 0;
}
