// Tags that cannot be read, or cannot be written back as they are, are never overwritten: the
// command answers that it failed and the attribute keeps its bytes.
#include <string>
#include <utility>
#include <vector>

#include "sortbeam_tags_support.h"

namespace {

using nlohmann::json;
using namespace tagtest;

const std::string kRules =
    R"([{"id":"r1","name":"Everything","tagName":"Work","tagColor":"blue","enabled":true,)"
    R"("groupLogic":"AND","isBuiltIn":false,"createdAt":0,"updatedAt":0,"conditionGroups":)"
    R"([{"id":"g1","logic":"AND","conditions":[{"id":"c1","type":"filename_contains",)"
    R"("values":["report"]}]}]}])";

// Every command that changes tags, and whether its answer says the change was made.
struct Command {
    std::vector<std::string> arguments;
    bool (*succeeded)(const json& result);
};

bool topLevel(const json& result) { return result.value("success", true); }
bool ruleTag(const json& result) {
    // The document was read, so the command itself succeeded; the rule's tag did not.
    EXPECT_EQ(result.value("success", false), true);
    EXPECT_EQ(result.value("matchedRules", 0), 1);
    return result["tags"].at(0).value("success", true);
}

const std::vector<Command>& commands() {
    static const std::vector<Command> kCommands = {
        {{"--apply-tag", "Finance"}, topLevel},
        {{"--apply-custom-tag", "Later", "red"}, topLevel},
        {{"--apply-rules", kRules}, ruleTag},
        {{"--remove-tag", "Work"}, topLevel},
    };
    return kCommands;
}

// The attribute's bytes as hex, "" when there is none; read without any property-list reader.
std::string rawTagsHex(const std::filesystem::path& file) {
    int status = -1;
    const std::string out = python(
        "import os, sys\ntry: print(os.getxattr(sys.argv[1], sys.argv[2]).hex())\n"
        "except OSError: print()",
        {file.string(), kAttribute}, &status);
    EXPECT_EQ(status, 0) << out;
    return out.substr(0, out.find('\n'));
}

void setRawTags(const std::filesystem::path& file, const std::string& hex) {
    int status = -1;
    const std::string out =
        python("import os, sys; os.setxattr(sys.argv[1], sys.argv[2], bytes.fromhex(sys.argv[3]))",
               {file.string(), kAttribute, hex}, &status);
    ASSERT_EQ(status, 0) << out;
}

struct OddValue {
    const char* label;
    const char* hex;
};

// Values another program could leave in the attribute, none of them a list this tool can write
// back unchanged. The binary ones are hand-made or from Python's plistlib.
const OddValue kOddValues[] = {
    {"text that is no property list", "576f726b0a34"},
    {"a number among the strings",
     "62706c6973743030a2010256576f726b0a341005080b1200000000000001010000000000000003000000000000"
     "00000000000000000014"},
    {"a nested array among the strings",
     "62706c6973743030a2010256576f726b0a34a1035178080b121400000000000001010000000000000004000000"
     "00000000000000000000000016"},
    {"an array that holds itself",
     "62706c6973743030a2010056576f726b0a340008000b0000000000000201000000000000000200000000000000"
     "000000000000000012"},
    {"another binary version",
     "62706c6973743135a10156576f726b0a340008000a0000000000000201000000000000000200000000000000"
     "000000000000000011"},
    {"a one-byte string holding NUL (\"A\\0B\\n1\")",
     "62706c6973743030a20102554100420a3156576f726b0a340008000b00110000000000000201000000000000"
     "000300000000000000000000000000000018"},
    {"a one-byte string with a byte above 0x7F",
     "62706c6973743030a10156436166e90a320008000a00000000000002010000000000000002000000000000000"
     "00000000000000011"},
    {"a UTF-16 string holding NUL",
     "62706c6973743030a1016500e900000078000a0031080a000000000000010100000000000000020000000000"
     "0000000000000000000015"},
};

// Runs one tag command on a fresh file whose attribute holds `hex`, and checks that it answers
// failure and leaves the bytes as they were.
void expectRefused(const std::string& hex, const Command& command, const std::string& label) {
    const TempDir dir;
    const auto file = dir.write("report.txt", "quarterly report");
    setRawTags(file, hex);
    std::vector<std::string> arguments = {"report.txt"};
    arguments.insert(arguments.end(), command.arguments.begin(), command.arguments.end());

    const json result = resultOf(runSortbeam(dir.path(), arguments));
    EXPECT_FALSE(command.succeeded(result)) << label << ", " << arguments[1];
    EXPECT_FALSE(result.contains("error")) << label << ", " << arguments[1];
    EXPECT_EQ(rawTagsHex(file), hex) << label << ", " << arguments[1];
}

TEST(SortbeamTagFaults, ValuesThatCannotBeWrittenBackAreLeftAlone) {
    // Each shape once; reading is shared by every command, so one command shows it.
    for (const OddValue& value : kOddValues) expectRefused(value.hex, commands()[1], value.label);
    // Each command once, on the shape that used to lose a tag silently.
    for (const Command& command : commands()) {
        expectRefused(kOddValues[5].hex, command, kOddValues[5].label);
    }
}

// The kernel's answer to reading the attribute is replaced by an error; nothing may then be
// written, since the tags already there are unknown.
TEST(SortbeamTagFaults, ReadErrorsWriteNothing) {
    int status = -1;
    runCommand("strace -o /dev/null -e inject=getxattr:error=EIO true 2>/dev/null", &status);
    if (status != 0) GTEST_SKIP() << "strace cannot inject faults here";

    // Every kind of error with one command, and every command with one error.
    const std::vector<std::pair<const char*, std::size_t>> cases = {
        {"EIO", 0},    {"ENOMEM", 1}, {"EINTR", 2}, {"ERANGE", 3},
        {"EACCES", 0}, {"EIO", 1},    {"EIO", 2},   {"EIO", 3}};
    for (const auto& [error, which] : cases) {
        const Command& command = commands()[which];
        const TempDir dir;
        const auto file = dir.write("report.txt", "quarterly report");
        writeTags(file, {"Work\n4", "Keep\n6"}, true);
        const std::string before = rawTagsHex(file);

        std::string line = "cd " + shellQuote(dir.path().string()) +
                           " && timeout 60 strace -o /dev/null -e inject=getxattr:error=" + error +
                           " " + shellQuote(SORTBEAM_BIN) + " report.txt";
        for (const std::string& argument : command.arguments) line += " " + shellQuote(argument);
        const std::string out = runCommand(line + " 2>/dev/null", &status);
        EXPECT_EQ(status, 0) << error;
        const json result = json::parse(out, nullptr, false);
        ASSERT_FALSE(result.is_discarded()) << error << ": " << out;
        EXPECT_FALSE(command.succeeded(result)) << error << ", " << command.arguments[0];
        EXPECT_EQ(rawTagsHex(file), before) << error << ", " << command.arguments[0];
    }
}

// A file holding no attribute at all is the one case of "no tags".
TEST(SortbeamTagFaults, NoAttributeIsAnEmptyList) {
    const TempDir dir;
    const auto file = dir.write("report.txt", "quarterly report");
    const json applied = resultOf(runSortbeam(dir.path(), {"report.txt", "--apply-rules", kRules}));
    EXPECT_TRUE(applied["tags"].at(0).value("success", false));
    EXPECT_EQ(readTags(file).entries, Entries{"Work\n4"});
}

}  // namespace
