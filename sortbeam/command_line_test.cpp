/*
 * Tests operation choice against a fake probe that knows two paths, so no file system is touched,
 * then checks the exact error texts and the real probe on a temporary folder. The parameterised
 * suite prepends the program name to each case and compares every field of the result. Separate
 * tests pass whole vectors to reach element 0 and the case where the probe must not run. The probe
 * test builds a file, a directory, a link to that directory and a dangling link.
 */
#include "sortbeam/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "platform/testing/temp_dir.h"

namespace sortbeam {
namespace {

// Only "notes.txt" (a file) and "dir" (a directory) exist.
PathState fakeProbe(const std::string& path) {
    // Each pair is {exists, isDirectory}.
    if (path == "notes.txt") return {true, false};
    if (path == "dir") return {true, true};
    return {false, false};
}

struct ChoiceCase {
    // The test prepends the program name, so these start at element 1.
    std::vector<std::string> arguments;  // after the program name
    Operation operation;
    std::string path;
    std::string value;
    std::string secondValue;
    // Prints a case as its command line, so a failing parameter shows up readably in gtest's
    // output.
    friend std::ostream& operator<<(std::ostream& out, const ChoiceCase& c) {
        out << "sortbeam";
        for (const std::string& a : c.arguments) out << " " << a;
        return out;
    }
};

// An empty fixture that only carries the parameter type for TEST_P.
class ChooseOperation : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseOperation, PicksTheFirstCaseThatApplies) {
    const ChoiceCase& c = GetParam();
    std::vector<std::string> arguments{"sortbeam"};
    // Element 0 becomes "sortbeam", so the case's first argument lands where chooseOperation
    // expects the path.
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const OperationChoice choice = chooseOperation(arguments, fakeProbe);
    EXPECT_EQ(choice.operation, c.operation);
    EXPECT_EQ(choice.path, c.path);
    EXPECT_EQ(choice.value, c.value);
    EXPECT_EQ(choice.secondValue, c.secondValue);
}

// Cases cover no path, files against directories, an option in the path's place, a missing path
// and options lacking values. They also cover the fixed order and first occurrence of options,
// values that look like options, and case-sensitive whole-element matching.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseOperation,
    ::testing::Values(
        ChoiceCase{{}, Operation::Usage, "", "", ""},
        ChoiceCase{{"notes.txt"}, Operation::CategorizeFile, "notes.txt", "", ""},
        ChoiceCase{{"dir"}, Operation::CategorizeDirectory, "dir", "", ""},
        ChoiceCase{{"dir", "--batch"}, Operation::CategorizeDirectory, "dir", "", ""},
        ChoiceCase{{"notes.txt", "--batch"}, Operation::CategorizeDirectory, "notes.txt", "", ""},
        // The path is always element 1, even when it looks like an option.
        ChoiceCase{
            {"--apply-tag", "Work", "notes.txt"}, Operation::MissingPath, "--apply-tag", "", ""},
        // The path is checked before any option.
        ChoiceCase{
            {"missing.txt", "--apply-tag", "Work"}, Operation::MissingPath, "missing.txt", "", ""},
        // An option without all its values is passed over.
        ChoiceCase{{"notes.txt", "--apply-tag"}, Operation::CategorizeFile, "notes.txt", "", ""},
        ChoiceCase{{"notes.txt", "--apply-custom-tag", "Urgent"},
                   Operation::CategorizeFile,
                   "notes.txt",
                   "",
                   ""},
        ChoiceCase{{"notes.txt", "--remove-tag", "Work", "--apply-custom-tag", "Urgent"},
                   Operation::RemoveTag,
                   "notes.txt",
                   "Work",
                   ""},
        ChoiceCase{{"notes.txt", "--batch", "--remove-tag"},
                   Operation::CategorizeDirectory,
                   "notes.txt",
                   "",
                   ""},
        // Fixed order of cases, and the first occurrence of an option counts.
        ChoiceCase{{"notes.txt", "--remove-tag", "Work", "--apply-tag", "Finance"},
                   Operation::ApplyTag,
                   "notes.txt",
                   "Finance",
                   ""},
        ChoiceCase{{"notes.txt", "--apply-tag", "Work", "--apply-tag", "Finance"},
                   Operation::ApplyTag,
                   "notes.txt",
                   "Work",
                   ""},
        ChoiceCase{{"notes.txt", "--apply-rules", "[]", "--apply-custom-tag", "A", "red"},
                   Operation::ApplyCustomTag,
                   "notes.txt",
                   "A",
                   "red"},
        ChoiceCase{{"notes.txt", "--remove-tag", "Work", "--apply-rules", "{\"rules\":[]}"},
                   Operation::ApplyRules,
                   "notes.txt",
                   "{\"rules\":[]}",
                   ""},
        // Values are taken verbatim, even when they are option names; "--batch" then has no
        // effect.
        ChoiceCase{{"notes.txt", "--apply-tag", "--batch"},
                   Operation::ApplyTag,
                   "notes.txt",
                   "--batch",
                   ""},
        ChoiceCase{{"dir", "--apply-custom-tag", "Urgent", "--batch"},
                   Operation::ApplyCustomTag,
                   "dir",
                   "Urgent",
                   "--batch"},
        ChoiceCase{{"dir", "--remove-tag", "work"}, Operation::RemoveTag, "dir", "work", ""},
        // Options are whole, case-sensitive elements.
        ChoiceCase{{"notes.txt", "--BATCH", "--apply-tag=Work"},
                   Operation::CategorizeFile,
                   "notes.txt",
                   "",
                   ""}));

TEST(ChooseOperationVector, OptionsCountAnywhereIncludingTheFirstTwoElements) {
    // Element 0 is "--batch" here, and element 1 names an existing file.
    const OperationChoice choice = chooseOperation({"--batch", "notes.txt"}, fakeProbe);
    // firstIndex searches from element 0, so "--batch" there still counts while element 1 is the
    // path.
    EXPECT_EQ(choice.operation, Operation::CategorizeDirectory);
    // An empty vector has fewer than two elements, so it yields Usage.
    const OperationChoice empty = chooseOperation({}, fakeProbe);
    EXPECT_EQ(empty.operation, Operation::Usage);
}

TEST(ChooseOperationVector, DoesNotProbeWithoutAPath) {
    bool probed = false;
    // The probe records any call and claims the path exists, so a Usage result can come only from
    // the argument count.
    const OperationChoice choice = chooseOperation({"sortbeam"}, [&](const std::string&) {
        probed = true;
        return PathState{true, false};
    });
    EXPECT_EQ(choice.operation, Operation::Usage);
    EXPECT_FALSE(probed);
}

TEST(ErrorResults, CarryTheExactTexts) {
    // Parsing the expected text compares JSON values, so key order and spacing in the literal do
    // not matter.
    EXPECT_EQ(usageError(),
              nlohmann::json::parse(
                  R"({"success":false,"error":"Usage: sortbeam <file|directory> [--batch] )"
                  R"([--apply-tag <category>] [--apply-custom-tag <name> <color>] )"
                  R"([--apply-rules <json>] [--remove-tag <category>]"})"));
    // A path with a space and a non-ASCII letter is copied into the message unchanged.
    EXPECT_EQ(missingPathError("a b/ü.txt"),
              (nlohmann::json{{"success", false}, {"error", "Path does not exist: a b/ü.txt"}}));
}

TEST(ProbePath, FollowsAFinalSymbolicLink) {
    const platform::testing::TempDir dir;
    const std::filesystem::path file = dir.write("file.txt", "x");
    std::error_code ec;
    std::filesystem::create_directory(dir.path() / "sub", ec);
    // The link points at a name that is never created, so it dangles.
    std::filesystem::create_symlink(dir.path() / "gone", dir.path() / "dangling", ec);
    std::filesystem::create_directory_symlink(dir.path() / "sub", dir.path() / "link", ec);

    // Expected answers for one name under the temporary folder.
    struct ProbeCase {
        std::string name;
        bool exists;
        bool isDirectory;
    };
    // The directory link reports a directory because probePath follows it, and the dangling link
    // reports nothing there.
    const ProbeCase cases[] = {
        {"file.txt", true, false},  {"sub", true, true},       {"link", true, true},
        {"dangling", false, false}, {"missing", false, false},
    };
    for (const ProbeCase& c : cases) {
        const PathState state = probePath((dir.path() / c.name).string());
        EXPECT_EQ(state.exists, c.exists) << c.name;
        EXPECT_EQ(state.isDirectory, c.isDirectory) << c.name;
    }
}

}  // namespace
}  // namespace sortbeam
