#include "sortbeam/categorise/content.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/testing/temp_dir.h"

namespace sortbeam {
namespace {

using platform::testing::TempDir;

const std::filesystem::path kPdfs = QV_SORTBEAM_DATA_DIR;

struct ContentCase {
    std::string name;
    std::string bytes;
    std::optional<std::string> expected;
};

TEST(ReadFileContent, ReadsLeadingBytesOfTextTypes) {
    const std::string tenThousand(10000, 'x');
    const std::string splitCharacter = std::string(4095, 'a') + "\xc3\xa9 tail";
    const ContentCase cases[] = {
        {"notes.txt", "hello notes", "hello notes"},
        {"big.txt", tenThousand, std::string(4096, 'x')},
        // Byte 4096 falls inside "é": the cut bytes are not UTF-8, so all of them are
        // read as ISO-8859-1 and the lead byte becomes "Ã".
        {"split.txt", splitCharacter, std::string(4095, 'a') + "\xc3\x83"},
        {"single.txt", "\xe9", "\xc3\xa9"},
        {"empty.txt", "", std::nullopt},
        {"Makefile", "all:\n\tcc x.c\n", "all:\n\tcc x.c\n"},
        // Not in the list of non-text types, so their bytes are read.
        {"data.bz2", "BZh91AY", "BZh91AY"},
        {"letter.docx", "PK\x03\x04", std::string("PK\x03\x04")},
        {"UPPER.TXT", "Caps", "Caps"},
        // Never opened: the type is known not to be text.
        {"Photo.JPG", "looks like text", std::nullopt},
        {"song.mp3", "ID3", std::nullopt},
        {"bundle.tar", "text", std::nullopt},
        {"tool.exe", "MZ", std::nullopt},
        {"Thing.app", "x", std::nullopt},
        {"art.sketch", "x", std::nullopt},
        // A plain text file named like a PDF does not open as one and is not read as text.
        {"notes.pdf", "just some plain text notes", std::nullopt},
    };
    const TempDir dir;
    for (const ContentCase& c : cases) {
        const std::filesystem::path file = dir.write(c.name, c.bytes);
        EXPECT_EQ(readFileContent(file.string()), c.expected) << c.name;
    }
}

TEST(ReadFileContent, HonoursTheByteLimit) {
    const TempDir dir;
    const std::filesystem::path file = dir.write("notes.txt", "0123456789");
    EXPECT_EQ(readFileContent(file.string(), 4), "0123");
}

TEST(ReadFileContent, NeverOpensSpecialFilesOrDirectories) {
    const TempDir dir;
    // Opening a FIFO for reading would block until a writer came; the test would hang.
    for (const char* name : {"pipe.txt", "pipe.pdf", "pipe"}) {
        const std::filesystem::path fifo = dir.path() / name;
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        EXPECT_EQ(readFileContent(fifo.string()), std::nullopt) << name;
    }
    std::error_code ec;
    std::filesystem::create_directory(dir.path() / "folder.txt", ec);
    EXPECT_EQ(readFileContent((dir.path() / "folder.txt").string()), std::nullopt);
    EXPECT_EQ(readFileContent((dir.path() / "missing.txt").string()), std::nullopt);
    EXPECT_EQ(readFileContent("/dev/null"), std::nullopt);
}

TEST(ReadFileContent, UnreadableFileHasNoText) {
    const TempDir dir;
    // Root reads files whatever their mode, so as root the unreadable file is this process's
    // memory, whose first page no read can reach.
    const std::filesystem::path file = dir.path() / "secret.txt";
    if (::geteuid() == 0) {
        std::filesystem::create_symlink("/proc/self/mem", file);
    } else {
        dir.write("secret.txt", "hidden words");
        ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    }
    EXPECT_EQ(readFileContent(file.string()), std::nullopt);
}

struct PdfCase {
    std::string fixture;
    std::string copiedAs;  // empty: read in place
    std::optional<std::string> expected;
};

TEST(ReadFileContent, ReadsTheFirstThreePdfPagesOrFallsBackToTheName) {
    const PdfCase cases[] = {
        // Ligature expanded, the hyphenated "in-/voice" joined, one space after the page.
        {"text.pdf", "", "financial summary\nInvoice #1042 for the invoice total: $120.50 "},
        {"multi-page.pdf", "", "alpha page one bravo page two charlie page three "},
        // A page of only blanks counts as missing.
        {"blank-first-page.pdf", "", "second page words "},
        // No text at all: the name text describes the file.
        {"no-text.pdf", "scan_2024-invoice.pdf", "scan 2024 invoice"},
        {"no-text.pdf", "report.final.PDF", "report.final"},
        // A document that opens with the empty password reads normally.
        {"owner-only.pdf", "", "financial summary\nInvoice #1042 for the invoice total: $120.50 "},
        // Needs a password, or is not a PDF at all: no text, quietly.
        {"encrypted.pdf", "", std::nullopt},
        {"corrupt.pdf", "", std::nullopt},
    };
    const TempDir dir;
    for (const PdfCase& c : cases) {
        std::filesystem::path file = kPdfs / c.fixture;
        if (!c.copiedAs.empty()) {
            const std::filesystem::path copy = dir.path() / c.copiedAs;
            std::error_code ec;
            std::filesystem::copy_file(file, copy, ec);
            ASSERT_FALSE(ec) << ec.message();
            file = copy;
        }
        EXPECT_EQ(readFileContent(file.string()), c.expected) << c.fixture << " " << c.copiedAs;
    }
}

TEST(ReadFileContent, TruncatedPdfNeverFails) {
    // MuPDF may repair it or give up; either way there is an answer and no crash.
    const std::optional<std::string> text = readFileContent((kPdfs / "truncated.pdf").string());
    if (text) EXPECT_FALSE(text->empty());
}

TEST(ReadFileContent, PdfTextIsNotCutAtTheByteLimit) {
    const std::optional<std::string> text =
        readFileContent((kPdfs / "multi-page.pdf").string(), 10);
    ASSERT_TRUE(text.has_value());
    EXPECT_GT(text->size(), 10u);
}

}  // namespace
}  // namespace sortbeam
