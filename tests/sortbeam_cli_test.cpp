/*
 * End-to-end tests of the sortbeam command-line program: most tests build a scratch folder with
 * TempDir, run the binary there through runSortbeam, and check the single JSON document it prints.
 * A few instead go through runCommand, so that a shell can impose a memory limit, build huge
 * folder trees, or pipe the output into a reader that has already exited. expectWellFormed holds
 * the contract every normal run must meet. That contract is status 0, nothing on standard error,
 * exactly one line and JSON that parses.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "platform/testing/temp_dir.h"
#include "tests/sortbeam_run.h"

namespace {

using platform::testing::runCommand;
using platform::testing::shellQuote;
using platform::testing::TempDir;

// Holds the prepared PDF samples and the folder used by the pipe test; those runs use it in place
// of a scratch folder.
const std::filesystem::path kData = SORTBEAM_DATA_DIR;

using sortbeamtest::runSortbeam;
using sortbeamtest::SortbeamRun;

// One compact document, one line feed, nothing on standard error, status 0.
void expectWellFormed(const SortbeamRun& run, const std::string& what) {
    EXPECT_EQ(run.status, 0) << what;
    EXPECT_EQ(run.err, "") << what;
    // Asserted first because empty output would make the next check pass by accident: find returns
    // npos, and so does size() - 1 on an empty string.
    ASSERT_FALSE(run.out.empty()) << what;
    // The first line feed must be the last character, so the document is compact and is followed
    // by exactly one line break.
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << what << ": " << run.out;
    // A discarded value marks output that did not parse as JSON.
    EXPECT_FALSE(run.json.is_discarded()) << what << ": " << run.out;
}

TEST(SortbeamCli, NoArgumentsPrintsTheUsage) {
    const TempDir dir;
    const SortbeamRun run = runSortbeam(dir.path(), {});
    expectWellFormed(run, "no arguments");
    // Even the usage error is a JSON object with status 0, as expectWellFormed demands.
    EXPECT_EQ(run.json, (nlohmann::json{{"success", false},
                                        {"error",
                                         "Usage: sortbeam <file|directory> [--batch] [--apply-tag "
                                         "<category>] [--apply-custom-tag <name> <color>] "
                                         "[--apply-rules <json>] [--remove-tag <category>]"}}));
}

TEST(SortbeamCli, MissingPathComesBeforeEveryOption) {
    const TempDir dir;
    dir.write("notes.txt", "x");
    struct Case {
        std::vector<std::string> arguments;
        std::string missing;
    };
    // The path is checked before any option is read. Spaces and non-ASCII text are echoed back
    // exactly as given. In the last case "--apply-tag" stands in the path slot and is reported
    // missing, even though notes.txt exists.
    const Case cases[] = {
        {{"missing.txt"}, "missing.txt"},
        {{"missing.txt", "--apply-tag", "Work"}, "missing.txt"},
        {{"missing dir/ü.txt", "--remove-tag", "Work"}, "missing dir/ü.txt"},
        // The path is always the first argument.
        {{"--apply-tag", "Work", "notes.txt"}, "--apply-tag"},
    };
    for (const Case& c : cases) {
        const SortbeamRun run = runSortbeam(dir.path(), c.arguments);
        expectWellFormed(run, c.missing);
        EXPECT_EQ(run.json, (nlohmann::json{{"success", false},
                                            {"error", "Path does not exist: " + c.missing}}));
    }
}

// The kind of answer that came back: one file's analysis (an object with "reason"), a listing (an
// array), or a tag or rule command's result (an object with "success" and no "reason").
enum class Shape { FileResult, Listing, Command };

struct ChoiceCase {
    std::vector<std::string> arguments;
    Shape shape;
    // GoogleTest prints parameters this way when a case fails, which names the failing argument
    // list; the label passed to expectWellFormed is the same for every case.
    friend std::ostream& operator<<(std::ostream& out, const ChoiceCase& c) {
        for (const std::string& a : c.arguments) out << a << " ";
        return out;
    }
};

class SortbeamOptionChoice : public ::testing::TestWithParam<ChoiceCase> {};

// The tag and rule commands are given operands they must refuse, so no file is changed; what
// is checked here is which operation answered.
TEST_P(SortbeamOptionChoice, RunsTheOperationOfTheFirstCaseThatApplies) {
    const ChoiceCase& c = GetParam();
    const TempDir dir;
    dir.write("notes.txt", "meeting agenda");
    dir.write("dir/a.jpg", "");
    const SortbeamRun run = runSortbeam(dir.path(), c.arguments);
    expectWellFormed(run, "case");
    switch (c.shape) {
        case Shape::FileResult:
            EXPECT_EQ(run.json["reason"], "Content and filename analysis") << run.out;
            EXPECT_EQ(run.json["category"], "Work") << run.out;
            break;
        case Shape::Listing:
            EXPECT_TRUE(run.json.is_array()) << run.out;
            break;
        case Shape::Command:
            ASSERT_TRUE(run.json.is_object()) << run.out;
            EXPECT_TRUE(run.json.contains("success")) << run.out;
            EXPECT_FALSE(run.json.contains("reason")) << run.out;
            break;
    }
}

// An option missing its operands is ignored: "--apply-tag" alone and "--apply-custom-tag Urgent"
// without a color both give plain analysis. "--apply-tag --batch" instead takes "--batch" as the
// category and runs the tag command. "--remove-tag" answers even when "--batch" comes before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortbeamOptionChoice,
    ::testing::Values(ChoiceCase{{"notes.txt"}, Shape::FileResult},
                      ChoiceCase{{"notes.txt", "--apply-tag"}, Shape::FileResult},
                      ChoiceCase{{"notes.txt", "--apply-custom-tag", "Urgent"}, Shape::FileResult},
                      ChoiceCase{{"notes.txt", "--batch"}, Shape::Listing},
                      ChoiceCase{{"dir"}, Shape::Listing},
                      ChoiceCase{{"notes.txt", "--apply-tag", "--batch"}, Shape::Command},
                      ChoiceCase{{"notes.txt", "--batch", "--remove-tag", "work"}, Shape::Command},
                      ChoiceCase{{"dir", "--apply-rules", "not json"}, Shape::Command}));

TEST(SortbeamCli, BatchOnAFileListsNothingAndOnADirectoryChangesNothing) {
    const TempDir dir;
    dir.write("notes.txt", "x");
    dir.write("some/dir/a.jpg", "");
    dir.write("some/dir/b.py", "");
    const SortbeamRun onFile = runSortbeam(dir.path(), {"notes.txt", "--batch"});
    expectWellFormed(onFile, "file --batch");
    // On a single file, --batch yields an empty array rather than that file's analysis.
    EXPECT_EQ(onFile.out, "[]\n");
    const SortbeamRun plain = runSortbeam(dir.path(), {"some/dir"});
    const SortbeamRun batch = runSortbeam(dir.path(), {"some/dir", "--batch"});
    expectWellFormed(plain, "dir");
    // On a directory the plain and --batch runs print identical text, one entry each for a.jpg and
    // b.py.
    EXPECT_EQ(plain.out, batch.out);
    EXPECT_EQ(plain.json.size(), 2u);
}

TEST(SortbeamCli, CategorisesOneFile) {
    const TempDir dir;
    dir.write("team_meeting-notes.txt", "");
    dir.write("Photo.JPG", "not really a photo");
    const SortbeamRun notes = runSortbeam(dir.path(), {"team_meeting-notes.txt"});
    expectWellFormed(notes, "notes");
    // "path" echoes the relative argument as given, and "entities" is present even when empty.
    EXPECT_EQ(notes.json, (nlohmann::json{{"success", true},
                                          {"path", "team_meeting-notes.txt"},
                                          {"filename", "team_meeting-notes.txt"},
                                          {"category", "Work"},
                                          {"confidence", 0.2},
                                          {"reason", "Content and filename analysis"},
                                          {"entities", nlohmann::json::array()}}));
    // The confidence is printed as the shortest text of the exact double.
    EXPECT_NE(notes.out.find("\"confidence\":0.2,"), std::string::npos) << notes.out;

    // An absolute path is echoed unchanged in "path".
    const std::string photoPath = (dir.path() / "Photo.JPG").string();
    const SortbeamRun photo = runSortbeam(dir.path(), {photoPath});
    expectWellFormed(photo, "photo");
    EXPECT_EQ(photo.json["path"], photoPath);
    EXPECT_EQ(photo.json["category"], "Media");
    EXPECT_EQ(photo.json["reason"], "Media file extension");
    // Only the prefix is matched, so any confidence text starting with 0.7 passes.
    EXPECT_NE(photo.out.find("\"confidence\":0.7"), std::string::npos) << photo.out;
}

TEST(SortbeamCli, ListingWithANameThatIsNotUtf8StaysOneValidDocument) {
    const TempDir dir;
    // The bytes 0xff 0xfe are not valid UTF-8.
    dir.write("bad\xff\xfe.txt", "project report");
    dir.write("holiday.jpg", "");
    dir.write("invoice_2024.txt", "total: $12.00");
    dir.write("old_backups/db.zip", "");
    dir.write(".DS_Store", "");
    const SortbeamRun run = runSortbeam(dir.path(), {"."});
    expectWellFormed(run, "listing");
    ASSERT_TRUE(run.json.is_array());
    std::map<std::string, nlohmann::json> byName;
    for (const nlohmann::json& entry : run.json) byName[entry["filename"]] = entry;
    // Five entries were written, but .DS_Store does not appear. Keying by filename also collapses
    // duplicates, so four means four distinct names.
    ASSERT_EQ(byName.size(), 4u) << run.out;
    // Each bad byte becomes U+FFFD, encoded as EF BF BD, which makes the document valid UTF-8.
    ASSERT_TRUE(byName.contains("bad\xef\xbf\xbd\xef\xbf\xbd.txt")) << run.out;
    EXPECT_EQ(byName["bad\xef\xbf\xbd\xef\xbf\xbd.txt"]["category"], "Work");
    EXPECT_EQ(byName["holiday.jpg"]["category"], "Media");
    EXPECT_EQ(byName["invoice_2024.txt"]["category"], "Finance");
    // Listing paths join the given argument "." with the entry name.
    EXPECT_EQ(byName["invoice_2024.txt"]["path"], "./invoice_2024.txt");
    EXPECT_EQ(byName["old_backups"]["isFolder"], true);
    EXPECT_EQ(byName["old_backups"]["category"], "Archives");
}

TEST(SortbeamCli, SpecialFilesNeverBlock) {
    const TempDir dir;
    dir.write("agenda.txt", "meeting agenda");
    // Opening a FIFO for reading blocks until a writer appears, so the runs below finish only if
    // sortbeam never waits on one.
    ASSERT_EQ(::mkfifo((dir.path() / "meeting_notes.txt").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir.path() / "scan.pdf").c_str(), 0600), 0);

    const SortbeamRun listing = runSortbeam(dir.path(), {"."});
    expectWellFormed(listing, "listing with FIFOs");
    EXPECT_EQ(listing.json.size(), 3u) << listing.out;

    const SortbeamRun fifo = runSortbeam(dir.path(), {"meeting_notes.txt"});
    expectWellFormed(fifo, "FIFO itself");
    // The FIFO's own analysis still returns a result, with category Work.
    EXPECT_EQ(fifo.json["category"], "Work");
}

TEST(SortbeamCli, FolderWalkIgnoresHiddenDirectories) {
    const TempDir dir;
    // The 200 files under .git would outnumber the real sources if hidden directories were walked.
    for (int i = 0; i < 200; ++i) dir.write("repo/.git/objects/o" + std::to_string(i) + ".py", "");
    dir.write("repo/src/.cache/c.jpg", "");
    dir.write("repo/src/main.c", "");
    dir.write("repo/src/util.h", "");
    dir.write("repo/.env", "");
    const SortbeamRun run = runSortbeam(dir.path(), {"."});
    expectWellFormed(run, "repo");
    ASSERT_EQ(run.json.size(), 1u);
    // Only main.c and util.h count: .git and .cache are skipped, and .env is not counted either.
    EXPECT_EQ(run.json[0]["fileCount"], 2);
    EXPECT_EQ(run.json[0]["reason"], "Folder contents analysis (2 files scanned)");
    EXPECT_EQ(run.json[0]["category"], "Code");
}

TEST(SortbeamCli, DamagedAndLockedPdfsAreQuiet) {
    // Each damaged, locked or textless form still ends in a successful content-and-filename result
    // with a quiet standard error.
    for (const char* name : {"corrupt.pdf", "truncated.pdf", "encrypted.pdf", "not-a-pdf.pdf",
                             "no-text.pdf", "text.pdf"}) {
        const SortbeamRun run = runSortbeam(kData, {name});
        expectWellFormed(run, name);
        EXPECT_EQ(run.json["success"], true) << name;
        EXPECT_EQ(run.json["reason"], "Content and filename analysis") << name;
    }
    const SortbeamRun text = runSortbeam(kData, {"text.pdf"});
    // Only text.pdf has text that pushes it to Finance.
    EXPECT_EQ(text.json["category"], "Finance");
}

// Running out of memory still answers with one document: here a listing too big for a small
// address-space limit (the program's own mapped size plus 40 MB).
TEST(SortbeamCli, OutOfMemoryAnswersWithAResult) {
    const TempDir dir;
    int status = -1;
    runCommand("cd " + shellQuote(dir.path().string()) +
                   " && python3 -c 'for i in range(40000): open(f\"f{i}.txt\", \"w\").close()'",
               &status);
    ASSERT_EQ(status, 0);
    // The limit is in KiB: the binary's size plus 40 MiB. A 2 MiB binary, for example, gives 2048
    // + 40960 = 43008 KiB, too little for a listing of 40000 entries.
    const auto limitKiB = std::filesystem::file_size(SORTBEAM_BIN) / 1024 + 40 * 1024;
    // Standard error is folded into the captured output, so any stray message would break the
    // exact match below.
    const std::string out =
        runCommand("ulimit -v " + std::to_string(limitKiB) + " && timeout 60 " +
                       shellQuote(SORTBEAM_BIN) + " " + shellQuote(dir.path().string()) + " 2>&1",
                   &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "{\"error\":\"Out of memory\",\"success\":false}\n");
}

// A chain of thousands of empty folders with long names is walked only to a bounded depth, in
// memory that does not grow with the length of its paths.
TEST(SortbeamCli, DeepChainOfFoldersIsListedQuickly) {
    const TempDir dir;
    int status = -1;
    // Each level is opened relative to the previous one, because the full paths reach about 2001 ×
    // 101 bytes, far beyond what one path-based call accepts.
    runCommand("cd " + shellQuote(dir.path().string()) + R"( && python3 -c '
import os
fd = os.open(".", os.O_RDONLY)
name = "c" * 100
os.mkdir(name, dir_fd=fd)
for _ in range(2000):
    child = os.open(name, os.O_RDONLY, dir_fd=fd)
    os.close(fd)
    fd = child
    os.mkdir(name, dir_fd=fd)
')",
               &status);
    ASSERT_EQ(status, 0);
    // 512 MiB of address space and a 20-second timeout bound the walk's memory and time.
    const std::string out = runCommand(
        "ulimit -v " +
            std::to_string(std::filesystem::file_size(SORTBEAM_BIN) / 1024 + 512 * 1024) +
            " && timeout 20 " + shellQuote(SORTBEAM_BIN) + " " + shellQuote(dir.path().string()) +
            " 2>&1",
        &status);
    EXPECT_EQ(status, 0);
    const nlohmann::json listing = nlohmann::json::parse(out, nullptr, false);
    ASSERT_TRUE(listing.is_array()) << out;
    ASSERT_EQ(listing.size(), 1U);
    // The chain holds folders only, so no files are counted.
    EXPECT_EQ(listing[0]["fileCount"], 0);
    // Taken apart from the top, since the chain's paths are too long for the guard's removal.
    runCommand("cd " + shellQuote(dir.path().string()) + R"( && python3 -c '
import os
name = "c" * 100
while os.path.isdir(name):
    os.rename(name, "up")
    if os.path.isdir("up/" + name):
        os.rename("up/" + name, name)
    os.rmdir("up")
')");
}

// The host may stop reading before the line arrives; the program still ends normally.
TEST(SortbeamCli, ReaderThatHasGoneAwayIsNoCrash) {
    int status = -1;
    // The 0.2-second sleep lets `true` exit before sortbeam writes. PIPESTATUS[0] then reports
    // sortbeam's own status, which would be 141 had SIGPIPE ended it.
    const std::string out =
        runCommand("bash -c '(sleep 0.2; exec " + std::string(SORTBEAM_BIN) + " " +
                       shellQuote(kData.string()) + ") | true; echo ${PIPESTATUS[0]}' 2>&1",
                   &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "0\n");
}

}  // namespace
