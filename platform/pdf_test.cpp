#include "platform/pdf.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::filesystem::path kData = QV_PDF_DATA_DIR;

using Pages = std::vector<std::optional<std::string>>;

std::optional<Pages> pagesOf(const char* name, std::size_t maxPages) {
    return platform::pdfPageTexts((kData / name).string(), maxPages);
}

TEST(PdfPageTexts, StopsAtThePageLimit) {
    EXPECT_EQ(pagesOf("multi-page.pdf", 3),
              (Pages{"alpha page one", "bravo page two", "charlie page three"}));
    EXPECT_EQ(pagesOf("multi-page.pdf", 10)->size(), 5u);
    EXPECT_EQ(pagesOf("multi-page.pdf", 0), Pages{});
}

TEST(PdfPageTexts, ExpandsLigaturesAndJoinsHyphenatedWords) {
    EXPECT_EQ(pagesOf("text.pdf", 3),
              (Pages{"financial summary\nInvoice #1042 for the invoice total: $120.50"}));
}

TEST(PdfPageTexts, BlankPagesAreMissing) {
    EXPECT_EQ(pagesOf("no-text.pdf", 3), (Pages{std::nullopt, std::nullopt}));
    EXPECT_EQ(pagesOf("blank-first-page.pdf", 3), (Pages{std::nullopt, "second page words"}));
}

TEST(PdfPageTexts, UnreadableDocumentsGiveNothing) {
    for (const char* name : {"encrypted.pdf", "corrupt.pdf", "not-a-pdf.pdf", "absent.pdf"}) {
        EXPECT_EQ(pagesOf(name, 3), std::nullopt) << name;
    }
    // An owner password alone does not stop reading.
    EXPECT_TRUE(pagesOf("owner-only.pdf", 3).has_value());
}

TEST(PdfPageTexts, FailuresLeaveLaterDocumentsReadable) {
    // The library context outlives each call; a damaged or locked file must not spoil it.
    for (int round = 0; round < 3; ++round) {
        for (const char* bad : {"corrupt.pdf", "truncated.pdf", "encrypted.pdf"}) {
            (void)pagesOf(bad, 3);
        }
        EXPECT_EQ(pagesOf("multi-page.pdf", 1), (Pages{"alpha page one"})) << round;
    }
}

TEST(PdfPageTexts, RepeatedReadsGiveTheSameText) {
    // Glyph measurements made for one page are kept or dropped between pages; a later page or
    // document set in the same built-in font must still see every letter where it stands (a
    // wrong measurement shows as spaces inside words or words run together).
    const auto first = pagesOf("text.pdf", 3);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(pagesOf("multi-page.pdf", 5),
                  (Pages{"alpha page one", "bravo page two", "charlie page three",
                         "delta page four", "echo page five"}))
            << round;
        EXPECT_EQ(pagesOf("text.pdf", 3), first) << round;
        EXPECT_EQ(pagesOf("blank-first-page.pdf", 3), (Pages{std::nullopt, "second page words"}));
    }
}

}  // namespace
