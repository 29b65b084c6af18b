#pragma once
// Shared by the end-to-end tag tests: running sortbeam and reading or writing the tag attribute
// through Python's plistlib, an independent property-list implementation.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/temp_dir.h"
#include "tests/sortbeam_run.h"

namespace tagtest {

using platform::testing::runCommand;
using platform::testing::shellQuote;
using platform::testing::TempDir;
using Entries = std::vector<std::string>;

using Run = sortbeamtest::SortbeamRun;
using sortbeamtest::runSortbeam;

// One compact document on one line, nothing on standard error, status 0; returns the document.
inline nlohmann::json resultOf(const Run& run) {
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
    EXPECT_FALSE(run.json.is_discarded()) << run.out;
    return run.json;
}

inline constexpr const char* kAttribute = "user.com.apple.metadata:_kMDItemUserTags";

inline std::string python(const std::string& script, const std::vector<std::string>& arguments,
                          int* status) {
    std::string command = "python3 -c " + shellQuote(script);
    for (const std::string& argument : arguments) command += " " + shellQuote(argument);
    return runCommand(command + " 2>&1", status);
}

struct Stored {
    bool present = false;
    bool binary = false;  // written in the binary form, version 00
    Entries entries;
    std::string hex;  // the raw value, to compare before and after
};

// The attribute as Python sees it.
inline Stored readTags(const std::filesystem::path& file) {
    static const char* const kScript = R"(
import json, os, plistlib, sys
try:
    value = os.getxattr(sys.argv[1], sys.argv[2])
except OSError:
    print(json.dumps({"present": False}))
    sys.exit(0)
print(json.dumps({"present": True, "binary": value.startswith(b"bplist00"),
                  "entries": plistlib.loads(value), "hex": value.hex()}))
)";
    int status = -1;
    const std::string out = python(kScript, {file.string(), kAttribute}, &status);
    EXPECT_EQ(status, 0) << out;
    const nlohmann::json parsed = nlohmann::json::parse(out, nullptr, false);
    Stored stored;
    if (parsed.is_discarded() || !parsed.value("present", false)) return stored;
    stored.present = true;
    stored.binary = parsed.value("binary", false);
    if (parsed["entries"].is_array()) stored.entries = parsed["entries"].get<Entries>();
    stored.hex = parsed.value("hex", "");
    return stored;
}

// Writes `entries` as the attribute in Python's binary or XML form.
inline void writeTags(const std::filesystem::path& file, const Entries& entries, bool binary) {
    static const char* const kScript = R"(
import json, os, plistlib, sys
fmt = plistlib.FMT_BINARY if sys.argv[3] == "binary" else plistlib.FMT_XML
os.setxattr(sys.argv[1], sys.argv[2], plistlib.dumps(json.loads(sys.argv[4]), fmt=fmt))
)";
    int status = -1;
    const std::string out = python(
        kScript,
        {file.string(), kAttribute, binary ? "binary" : "xml", nlohmann::json(entries).dump()},
        &status);
    ASSERT_EQ(status, 0) << out;
}

}  // namespace tagtest
