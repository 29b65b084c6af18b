/*
 * Runs categorizeFile on files written to a temporary folder, on PDFs from a data folder, and on a
 * FIFO. It compares categories, confidences, reasons and entities. Most calls pass a tagger that
 * finds no names.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/testing/temp_dir.h"
#include "sortbeam/categorise/categorise.h"
#include "sortbeam/categorise/categorise_test_support.h"

namespace sortbeam {
namespace {

using platform::testing::TempDir;
using testing::noNames;

// The folder holding the sample PDFs used below.
const std::filesystem::path kPdfs = QV_SORTBEAM_DATA_DIR;

struct FileCase {
    std::string name;
    std::string contents;
    std::string category;
    double confidence;
    std::string reason;
};

TEST(CategorizeFile, ExtensionVerdictOrContentAndName) {
    // Analysed confidences are the top score over 20. For team_meeting-notes the separators must
    // split into words, giving Work 4.0 and 0.2. budget_2024.xlsx gets no extension verdict, so
    // "budget" scores Finance 2.0, giving 0.1. x.txt qualifies nowhere, so it falls to Other at
    // 0.3.
    const FileCase cases[] = {
        {"Photo.JPG", "", "Media", 0.7, "Media file extension"},
        {"archive.tar.gz", "", "Archives", 0.7, "Archive file extension"},
        {"logo.svg", "<svg/>", "Design", 0.8, "Design file extension"},
        // The extension decides alone; the content is never read.
        {"settings.json", "invoice receipt total: $5.00", "Code", 0.8, "Code file extension"},
        {"team_meeting-notes.txt", "", "Work", 0.2, "Content and filename analysis"},
        // No extension: name and content together ("build" and "test" 2.0 each).
        {"Makefile", "build: test\n", "Code", 0.2, "Content and filename analysis"},
        {"letter.txt", "Dear family, see you on the holiday trip.", "Personal", 0.3,
         "Content and filename analysis"},
        {"x.txt", "", "Other", 0.3, "Content and filename analysis"},
        {"budget_2024.xlsx", "", "Finance", 0.1, "Content and filename analysis"},
    };
    const TempDir dir;
    for (const FileCase& c : cases) {
        const std::string path = dir.write(c.name, c.contents).string();
        const nlohmann::json result = categorizeFile(path, noNames);
        // The whole object is compared, so an extra key fails the test, and entities must be an
        // empty array.
        EXPECT_EQ(result, (nlohmann::json{{"success", true},
                                          {"path", path},
                                          {"filename", c.name},
                                          {"category", c.category},
                                          {"confidence", c.confidence},
                                          {"reason", c.reason},
                                          {"entities", nlohmann::json::array()}}))
            << c.name;
    }
}

TEST(CategorizeFile, NameTextOfAPdfWithoutTextCountsTwice) {
    // "invoice 2024" is analysed as the name and again as the PDF's fallback text: the
    // keyword still counts once, but the invoice-number pattern matches twice (2.0 + 2 x 2.0).
    const TempDir dir;
    const std::filesystem::path copy = dir.path() / "invoice_2024.pdf";
    std::error_code ec;
    // Copied so that its name supplies the text; the source PDF itself holds no text.
    std::filesystem::copy_file(kPdfs / "no-text.pdf", copy, ec);
    ASSERT_FALSE(ec);
    const nlohmann::json result = categorizeFile(copy.string(), noNames);
    EXPECT_EQ(result["category"], "Finance");
    // Finance 6.0 / 20 = 0.3.
    EXPECT_DOUBLE_EQ(result["confidence"].get<double>(), 0.3);
}

TEST(CategorizeFile, ReadsPdfText) {
    const nlohmann::json result = categorizeFile((kPdfs / "text.pdf").string(), noNames);
    // "financial" only as a word after ligature expansion, "invoice" joined across the line.
    // Finance 12.0: two keywords and four pattern matches.
    EXPECT_EQ(result["category"], "Finance");
    // 12.0 / 20 = 0.6.
    EXPECT_DOUBLE_EQ(result["confidence"].get<double>(), 0.6);
    EXPECT_EQ(result["reason"], "Content and filename analysis");
}

TEST(CategorizeFile, PassesEntitiesThrough) {
    const TempDir dir;
    const std::string path = dir.write("acme_report.txt", "").string();
    const nlohmann::json result =
        categorizeFile(path, testing::scriptedTagger({{"acme", names::NameType::Organisation}}));
    EXPECT_EQ(result["category"], "Work");
    EXPECT_DOUBLE_EQ(result["confidence"].get<double>(), 0.2);
    EXPECT_EQ(result["entities"], nlohmann::json::array({"org:acme"}));
}

TEST(CategorizeFile, SpecialFileIsJudgedByItsNameWithoutBlocking) {
    const TempDir dir;
    const std::filesystem::path fifo = dir.path() / "meeting_agenda.txt";
    // A FIFO with no writer. A result coming back at all shows that reading it did not wait.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const nlohmann::json result = categorizeFile(fifo.string(), noNames);
    EXPECT_EQ(result["category"], "Work");
    // 0.2 is 4.0 / 20, which comes from the name text alone.
    EXPECT_DOUBLE_EQ(result["confidence"].get<double>(), 0.2);
}

}  // namespace
}  // namespace sortbeam
