#pragma once
// Runs the built sortbeam binary for the end-to-end tests and captures everything it wrote.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/temp_dir.h"

namespace sortbeamtest {

struct SortbeamRun {
    std::string out;
    std::string err;
    int status = -1;
    nlohmann::json json;  // discarded when the output is not one JSON document and a line feed
};

// Runs sortbeam in `cwd` with `arguments`. A FIFO opened for reading would block forever, so
// every run has a time limit; a run that hits it fails with status 124.
inline SortbeamRun runSortbeam(const std::filesystem::path& cwd,
                               const std::vector<std::string>& arguments) {
    using platform::testing::shellQuote;
    const platform::testing::TempDir scratch;
    const std::filesystem::path errFile = scratch.path() / "stderr";
    std::string command =
        "cd " + shellQuote(cwd.string()) + " && timeout 60 " + shellQuote(SORTBEAM_BIN);
    for (const std::string& argument : arguments) command += " " + shellQuote(argument);
    command += " 2>" + shellQuote(errFile.string());
    SortbeamRun run;
    run.out = platform::testing::runCommand(command, &run.status);
    std::ifstream err(errFile);
    std::stringstream buffer;
    buffer << err.rdbuf();
    run.err = buffer.str();
    run.json = nlohmann::json::value_t::discarded;
    if (!run.out.empty() && run.out.back() == '\n') {
        run.json = nlohmann::json::parse(run.out.substr(0, run.out.size() - 1), nullptr, false);
    }
    return run;
}

}  // namespace sortbeamtest
