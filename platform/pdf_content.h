#pragma once
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/pdf_lines.h"

namespace platform {

// A page's shown text read straight from its content stream, without MuPDF's interpreter: the
// interpreter loads every font a page selects (the font program through FreeType, the whole
// character map of a CID font) before it shows a single character, and text needs none of it
// where the PDF itself gives each code's width and Unicode text. Strings are decoded from the
// font dictionaries (/Widths, /W, /Encoding with /Differences, /ToUnicode, the encoding written
// in the clear part of an embedded Type 1 program) and placed with the text and graphics state
// operators, forms included.
//
// A page that needs more than that (a Type 3 font, a code with neither a mapping nor a glyph
// name the PDF states, a CMap other than Identity-H, vertical text, an inline image, optional
// content) is not read: the caller reads it the library's way.
class ContentReader {
   public:
    // Asked once per operator with the glyphs it showed; false stops the page where it is.
    using KeepGoing = bool (*)(std::size_t glyphs);

    ContentReader(fz_context* ctx, pdf_document* doc, KeepGoing keepGoing);
    ~ContentReader();
    ContentReader(const ContentReader&) = delete;
    ContentReader& operator=(const ContentReader&) = delete;

    enum class Outcome { kRead, kStopped, kNeedsLibrary };
    // The glyphs of the page object `page` shown within `box` (page space after `ctm`), in the
    // order shown. kStopped: KeepGoing said no or the stream broke off; the glyphs read until
    // then are kept.
    Outcome readPage(pdf_obj* page, fz_matrix ctm, fz_rect box, std::vector<PlacedGlyph>& out);

    struct Font;

   private:
    struct State;
    fz_context* ctx_;
    pdf_document* doc_;
    KeepGoing keepGoing_;
    std::unordered_map<pdf_obj*, std::unique_ptr<Font>> fonts_;  // decoded once per document
    Font* fontFor(pdf_obj* dict);
    std::unique_ptr<State> state_;
    Outcome runStream(pdf_obj* resources, pdf_obj* contents, fz_matrix ctm, int depth);
    bool show(const char* bytes, std::size_t length);
    void kern(float amount);
};

}  // namespace platform
