#include "platform/pdf.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "names/ner_lexicon.h"
#include "platform/pdf_lines.h"
#include "platform/testing/temp_dir.h"
#include "platform/text.h"

namespace {

const std::filesystem::path kData = QV_PDF_DATA_DIR;

using Pages = std::vector<std::optional<std::string>>;

std::optional<Pages> pagesOf(const char* name, std::size_t maxPages) {
    return platform::pdfPageTexts((kData / name).string(), maxPages, names::isKnownWord);
}

TEST(PdfPageTexts, StopsAtThePageLimit) {
    EXPECT_EQ(pagesOf("multi-page.pdf", 3),
              (Pages{"alpha page one", "bravo page two", "charlie page three"}));
    EXPECT_EQ(pagesOf("multi-page.pdf", 10)->size(), 5u);
    EXPECT_EQ(pagesOf("multi-page.pdf", 0), Pages{});
}

TEST(PdfPageTexts, ExpandsLigaturesAndJoinsHyphenatedWords) {
    // "in-" "voice" at a line end is the word "invoice".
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

namespace {

std::u32string joined(std::vector<std::u32string> lines) {
    return platform::joinPageLines(std::move(lines), names::isKnownWord);
}

TEST(PdfLines, HyphenAtALineEndIsDroppedOnlyWhenTheJoinedFormIsAWord) {
    const struct {
        std::vector<std::u32string> lines;
        std::u32string text;
    } cases[] = {
        {{U"the in-", U"voice total"}, U"the invoice total"},                     // a broken word
        {{U"Docu-", U"mentation"}, U"Documentation"},                             // any case
        {{U"run update-", U"alternatives now"}, U"run update-alternatives now"},  // a compound
        {{U"the greek-", U"fontenc package"}, U"the greek-fontenc package"},
        {{U"--compare-", U"versions"}, U"--compare-versions"},  // "compareversions"
        {{U"pro\u00ADgram", U"x"}, U"pro\u00ADgram\nx"},        // not at the line end
        {{U"soft\u00AD", U"ware"}, U"software"},                // a soft hyphen always goes
        {{U"well-", U""}, U"well-\n"},                          // nothing follows
        {{U"page ends well-"}, U"page ends well-"},             // the page's last line
        {{U"item 3-", U"4 more"}, U"item 3-\n4 more"},          // not between letters
        {{U"a -", U"b"}, U"a -\nb"},
        {{U"trailing   ", U"spaces"}, U"trailing\nspaces"},
        // A page in another language has no word list: a hyphen between letters is a break.
        {{U"Die Stra\u00DFen-", U"bahn f\u00E4hrt heute nicht, wir m\u00FCssen zu Fu\u00DF ge-",
          U"hen und werden sp\u00E4t kommen"},
         U"Die Stra\u00DFenbahn f\u00E4hrt heute nicht, wir m\u00FCssen zu Fu\u00DF gehen und "
         U"werden "
         U"sp\u00E4t kommen"},
        // A term the word list lacks is joined when the page also writes it whole.
        {{U"METAPOST draws the figures; META-", U"POST is a macro language"},
         U"METAPOST draws the figures; METAPOST is a macro language"},
        // English with a name or two still counts as English.
        {{U"Ask Joanna Kowalczyk to run update-", U"alternatives on the server before the meeting"},
         U"Ask Joanna Kowalczyk to run update-alternatives on the server before the meeting"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(joined(c.lines), c.text) << platform::encodeUtf8(c.lines.front());
    }
}

// Glyphs of `text` set in a 10-unit font, each 5 units wide, from (x, y) along direction
// (dirX, dirY), `gap` units apart beyond each advance.
std::vector<platform::PlacedGlyph> run(std::u32string_view text, float x, float y, float gap = 0,
                                       float dirX = 1, float dirY = 0, float size = 10) {
    std::vector<platform::PlacedGlyph> glyphs;
    for (const char32_t c : text) {
        glyphs.push_back({std::u32string(1, c), x, y, dirX, dirY, size, 5});
        x += (5 + gap) * dirX;
        y += (5 + gap) * dirY;
    }
    return glyphs;
}

std::vector<platform::PlacedGlyph> operator+(std::vector<platform::PlacedGlyph> a,
                                             const std::vector<platform::PlacedGlyph>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(PdfLines, GlyphsMakeLinesAndSpaces) {
    const struct {
        const char* what;
        std::vector<platform::PlacedGlyph> glyphs;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"kerned letters stay one word", run(U"word", 0, 0, 1.2F), {U"word"}},
        {"a gap of a quarter of the size is a space",
         run(U"two", 0, 0) + run(U"words", 17.5F, 0),
         {U"two words"}},
        {"a space glyph is not doubled", run(U"a ", 0, 0) + run(U"b", 15, 0), {U"a b"}},
        {"the next baseline is a new line",
         run(U"upper", 0, 0) + run(U"lower", 0, 12),
         {U"upper", U"lower"}},
        {"a raised footnote mark stays on its line",
         run(U"text", 0, 0) + run(U"1", 20, -3.5F, 0, 1, 0, 7) + run(U"more", 30, 0),
         {U"text1 more"}},
        {"an accent set before its letter and backed over joins the word",
         run(U"f\u00A8", 0, 0) + run(U"ur", 6, 0),
         {U"f\u00A8ur"}},
        {"a wide gap on one baseline starts a new line (a second column)",
         run(U"left", 0, 0) + run(U"right", 40, 0),
         {U"left", U"right"}},
        {"text turned a quarter is a line of its own",
         run(U"across", 0, 0) + run(U"down", 30, 0, 0, 0, 1),
         {U"across", U"down"}},
        {"ligatures are written as letters", run(U"\uFB01ne \uFB03x", 0, 0), {U"fine ffix"}},
        {"glyphs without text are skipped", {{U"", 0, 0, 1, 0, 10, 5}}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::assembleLines(c.glyphs), c.lines) << c.what;
    }
}

}  // namespace

namespace {

TEST(PdfPageTexts, HyphensAcrossLinesAndPages) {
    // The hyphen of a page's last line stays: the word goes on on the next page.
    EXPECT_EQ(pagesOf("hyphens.pdf", 3),
              (Pages{"Run update-alternatives to pick the invoice tool from\n"
                     "greek-fontenc and make it well-",
                     "known and used"}));
}

TEST(PdfPageTexts, TextAndGraphicsStateOperators) {
    // The same text as the library's own extractor gives for these pages.
    EXPECT_EQ(pagesOf("text-operators.pdf", 3),
              (Pages{"Hello world\ntwo words\nfinal line\nquoted line\nnarrow text\n"
                     "matrix placed\ntext in a form",
                     "after the image"}));
}

TEST(PdfPageTexts, TextOutsideTheCropBoxIsNotPageText) {
    EXPECT_EQ(pagesOf("crop-box.pdf", 3), (Pages{"visible words inside"}));
}

TEST(PdfPageTexts, FontsThatAreNotEmbedded) {
    // A TrueType font only named, with the document's widths; a CID font whose text comes from
    // its ToUnicode map alone.
    EXPECT_EQ(pagesOf("unembedded-fonts.pdf", 3),
              (Pages{"quarterly budget review\ncontract terms"}));
}

// What a read in a child process gave: "none" for no result, otherwise the page count and each
// page's first line and whether its text stays under 1 MiB.
struct BoundedRead {
    bool finished = false;  // within the time limit, without a crash
    std::string summary;
};

std::string summarise(const std::optional<Pages>& pages) {
    if (!pages) return "none";
    std::string out = std::to_string(pages->size()) + " pages";
    for (const auto& page : *pages) {
        if (!page) {
            out += "; no text";
            continue;
        }
        out += "; " + page->substr(0, page->find('\n'));
        out += page->size() < (std::size_t{1} << 20) ? " (under 1 MiB)" : " (1 MiB or more)";
    }
    return out;
}

// Reads the PDF in a child process with a time limit (the case being tested could hang) and
// an address-space limit of 1 GiB, so that a run out of bounds fails instead of slowing the
// machine down.
BoundedRead readBounded(const std::filesystem::path& path) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const rlimit limit{std::size_t{1} << 30, std::size_t{1} << 30};
        ::setrlimit(RLIMIT_AS, &limit);
        const std::string summary =
            summarise(platform::pdfPageTexts(path.string(), 3, names::isKnownWord));
        (void)!::write(fds[1], summary.data(), summary.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    BoundedRead read;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd pfd{fds[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&pfd, 1, static_cast<int>(left.count())) <= 0) {
            ::kill(child, SIGKILL);
            break;
        }
        const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        read.summary.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    read.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return read;
}

TEST(PdfPageTexts, HostileDocumentsEndWithinBounds) {
    const struct {
        const char* name;
        const char* summary;
    } cases[] = {
        // 128 MiB of text drawing from 2 KB: the page keeps the text read before the budget
        // ran out.
        {"inflate-bomb.pdf", "1 pages; all work and no play makes a dull page (under 1 MiB)"},
        // 128 MiB of lines and nothing else.
        {"drawing-bomb.pdf", "1 pages; no text"},
        // Forms drawing forms ten times over, sixteen deep.
        {"forms-bomb.pdf", "1 pages; leaf (under 1 MiB)"},
        // The same in a font our own reader decodes.
        {"forms-bomb-stated-font.pdf", "1 pages; leaf (under 1 MiB)"},
    };
    for (const auto& c : cases) {
        const BoundedRead read = readBounded(kData / c.name);
        EXPECT_TRUE(read.finished) << c.name;
        EXPECT_EQ(read.summary, c.summary) << c.name;
    }
}

TEST(PdfPageTexts, HugeFilesThatAreNotPdfsAreNotScanned) {
    // Sparse files of 50 GB: one of zeros, one that claims to be a PDF in its first line.
    const platform::testing::TempDir dir;
    const std::filesystem::path zeros = dir.write("zeros.pdf", "");
    const std::filesystem::path claims = dir.write("claims.pdf", "%PDF-1.7\n");
    // The marker may follow some junk, as readers allow, but not beyond the first kilobyte.
    const std::filesystem::path late = dir.write(
        "late.pdf", std::string(2000, ' ') + "%PDF-1.4\n" +
                        std::string(std::istreambuf_iterator<char>(
                                        *std::make_unique<std::ifstream>(kData / "text.pdf")),
                                    {}));
    for (const auto& path : {zeros, claims}) {
        std::filesystem::resize_file(path, std::uintmax_t{50} << 30);
        const BoundedRead read = readBounded(path);
        EXPECT_TRUE(read.finished) << path;
        EXPECT_EQ(read.summary, "none") << path;
    }
    EXPECT_EQ(platform::pdfPageTexts(late.string(), 3, names::isKnownWord), std::nullopt);
    const std::filesystem::path junkFirst =
        dir.write("junk-first.pdf",
                  "junk\n" + std::string(std::istreambuf_iterator<char>(
                                             *std::make_unique<std::ifstream>(kData / "text.pdf")),
                                         {}));
    EXPECT_EQ(platform::pdfPageTexts(junkFirst.string(), 3, names::isKnownWord),
              pagesOf("text.pdf", 3));
}

}  // namespace
