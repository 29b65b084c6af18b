#include "platform/pdf.h"

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

#include <memory>

#include "platform/text.h"

namespace platform {
namespace {

// MuPDF reports failures by longjmp. Every fz_try below keeps only plain C pointers alive
// across it, so no C++ destructor is ever skipped; text is copied out after the try ends.

void ignoreMessage(void* /*user*/, const char* /*message*/) {}

struct ContextFree {
    void operator()(fz_context* ctx) const { fz_drop_context(ctx); }
};
using ContextPtr = std::unique_ptr<fz_context, ContextFree>;

class DocumentOwner {
   public:
    DocumentOwner(fz_context* ctx, pdf_document* doc) : ctx_(ctx), doc_(doc) {}
    DocumentOwner(const DocumentOwner&) = delete;
    DocumentOwner& operator=(const DocumentOwner&) = delete;
    ~DocumentOwner() { pdf_drop_document(ctx_, doc_); }
    [[nodiscard]] pdf_document* get() const { return doc_; }

   private:
    fz_context* ctx_;
    pdf_document* doc_;
};

class StextOwner {
   public:
    StextOwner(fz_context* ctx, fz_stext_page* page) : ctx_(ctx), page_(page) {}
    StextOwner(const StextOwner&) = delete;
    StextOwner& operator=(const StextOwner&) = delete;
    ~StextOwner() { fz_drop_stext_page(ctx_, page_); }
    [[nodiscard]] fz_stext_page* get() const { return page_; }

   private:
    fz_context* ctx_;
    fz_stext_page* page_;
};

// One context for the life of the process, made on the first PDF: MuPDF keeps the built-in
// fonts and their glyph metrics in it, so the second and later PDFs of a folder listing skip
// loading them again.
fz_context* sharedContext() {
    static const ContextPtr ctx = [] {
        ContextPtr made(fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT));
        if (made) {
            // MuPDF prints warnings and errors to stderr unless told otherwise; even the counts
            // of repeated warnings are flushed there when the context is dropped.
            fz_set_warning_callback(made.get(), ignoreMessage, nullptr);
            fz_set_error_callback(made.get(), ignoreMessage, nullptr);
        }
        return made;
    }();
    return ctx.get();
}

pdf_document* openDocument(fz_context* ctx, const char* path) {
    pdf_document* doc = nullptr;
    fz_var(doc);
    fz_try(ctx) { doc = pdf_open_document(ctx, path); }
    fz_catch(ctx) { return nullptr; }
    return doc;
}

// pdf_needs_password already tries the empty user password, so only a document that really
// asks for one is refused.
bool needsPassword(fz_context* ctx, pdf_document* doc) {
    int needs = 1;
    fz_var(needs);
    fz_try(ctx) { needs = pdf_needs_password(ctx, doc); }
    fz_catch(ctx) { return true; }
    return needs != 0;
}

int pageCount(fz_context* ctx, pdf_document* doc) {
    int count = 0;
    fz_var(count);
    fz_try(ctx) { count = pdf_count_pages(ctx, doc); }
    fz_catch(ctx) { return 0; }
    return count;
}

fz_stext_page* pageText(fz_context* ctx, pdf_document* doc, int index) {
    fz_page* page = nullptr;
    fz_stext_page* text = nullptr;
    fz_var(page);
    fz_var(text);
    fz_try(ctx) {
        page = fz_load_page(ctx, &doc->super, index);
        // No FZ_STEXT_PRESERVE_LIGATURES: "ﬁ" comes out as "f" "i", so words still match.
        fz_stext_options options{};
        options.flags = 0;
        text = fz_new_stext_page_from_page(ctx, page, &options);
    }
    fz_always(ctx) { fz_drop_page(ctx, page); }
    fz_catch(ctx) {
        fz_drop_stext_page(ctx, text);
        return nullptr;
    }
    return text;
}

bool isLineEndHyphen(int c) { return c == '-' || c == 0x00AD || c == 0x2010; }

char32_t scalarOf(int c) {
    if (c < 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return U'\uFFFD';
    return static_cast<char32_t>(c);
}

// Lines in reading order, one per text line of the page.
std::vector<std::u32string> collectLines(const fz_stext_page* page) {
    std::vector<std::u32string> lines;
    for (const fz_stext_block* block = page->first_block; block != nullptr; block = block->next) {
        if (block->type != FZ_STEXT_BLOCK_TEXT) continue;
        for (const fz_stext_line* line = block->u.t.first_line; line != nullptr;
             line = line->next) {
            std::u32string scalars;
            for (const fz_stext_char* ch = line->first_char; ch != nullptr; ch = ch->next) {
                scalars.push_back(scalarOf(ch->c));
            }
            lines.push_back(std::move(scalars));
        }
    }
    return lines;
}

// Joins the lines with line feeds, except that a word broken by a hyphen at a line end
// ("in-" then "voice") is put back together.
std::u32string joinLines(std::vector<std::u32string>& lines) {
    std::u32string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::u32string& line = lines[i];
        while (!line.empty() && isSpaceSeparator(line.back())) line.pop_back();
        const bool hasNext = i + 1 < lines.size() && !lines[i + 1].empty();
        if (hasNext && line.size() >= 2 && isLineEndHyphen(static_cast<int>(line.back())) &&
            isAlphabetic(line[line.size() - 2]) && isAlphabetic(lines[i + 1].front())) {
            line.pop_back();
            out += line;
            continue;
        }
        out += line;
        if (i + 1 < lines.size()) out.push_back(U'\n');
    }
    return out;
}

bool onlyWhiteSpace(const std::u32string& text) {
    for (const char32_t c : text) {
        if (!isWhiteSpace(c)) return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::optional<std::string>>> pdfPageTexts(const std::string& path,
                                                                    std::size_t maxPages) {
    fz_context* ctx = sharedContext();
    if (ctx == nullptr) return std::nullopt;
    pdf_document* rawDoc = openDocument(ctx, path.c_str());
    if (rawDoc == nullptr) return std::nullopt;
    const DocumentOwner doc(ctx, rawDoc);
    if (needsPassword(ctx, doc.get())) return std::nullopt;

    const int count = pageCount(ctx, doc.get());
    std::vector<std::optional<std::string>> pages;
    for (int index = 0; index < count && static_cast<std::size_t>(index) < maxPages; ++index) {
        const StextOwner text(ctx, pageText(ctx, doc.get(), index));
        if (text.get() == nullptr) {
            pages.emplace_back(std::nullopt);
            continue;
        }
        std::vector<std::u32string> lines = collectLines(text.get());
        const std::u32string joined = joinLines(lines);
        if (onlyWhiteSpace(joined)) {
            pages.emplace_back(std::nullopt);
        } else {
            pages.emplace_back(encodeUtf8(joined));
        }
    }
    return pages;
}

}  // namespace platform
