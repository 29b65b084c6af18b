/*
 * Checks each row of a path table against the expected file name, extension, base name and name
 * text, and checks spacing on names with dots and doubled hyphens.
 */
#include "sortbeam/categorise/path_terms.h"

#include <gtest/gtest.h>

namespace sortbeam {
namespace {

struct TermsCase {
    std::string_view path;
    std::string_view fileName;
    std::string_view extension;
    std::string_view baseName;
    std::string_view nameText;
};

TEST(PathTerms, TakesEverythingFromTheLastComponent) {
    // Rows cover several dots, a dotted folder, no extension, a trailing slash, an upper-case
    // extension and the root "/".
    const TermsCase cases[] = {
        {"/a/b/team_meeting-notes.txt", "team_meeting-notes.txt", "txt", "team_meeting-notes",
         "team meeting notes"},
        {"archive.tar.gz", "archive.tar.gz", "gz", "archive.tar", "archive.tar"},
        {"dir.v2/report.final.pdf", "report.final.pdf", "pdf", "report.final", "report.final"},
        {"/src/Makefile", "Makefile", "", "Makefile", "Makefile"},
        {"scan_2024-invoice.pdf", "scan_2024-invoice.pdf", "pdf", "scan_2024-invoice",
         "scan 2024 invoice"},
        {"some/dir/", "dir", "", "dir", "dir"},
        {"Photo.JPG", "Photo.JPG", "JPG", "Photo", "Photo"},
        {"/", "/", "", "/", "/"},
    };
    for (const TermsCase& c : cases) {
        const PathTerms terms = pathTerms(c.path);
        EXPECT_EQ(terms.fileName, c.fileName) << c.path;
        EXPECT_EQ(terms.extension, c.extension) << c.path;
        EXPECT_EQ(terms.baseName, c.baseName) << c.path;
        EXPECT_EQ(nameText(c.path), c.nameText) << c.path;
    }
}

TEST(PathTerms, SpacedNameKeepsDots) {
    EXPECT_EQ(spacedName("Backup.2023"), "Backup.2023");
    // Each "_" and "-" becomes its own space, so "--" yields two spaces; runs are not collapsed.
    EXPECT_EQ(spacedName("old_backups--x"), "old backups  x");
}

}  // namespace
}  // namespace sortbeam
