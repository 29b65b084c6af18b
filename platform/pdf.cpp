#include "platform/pdf.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>
#include <sys/mman.h>

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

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

// MuPDF's first allocations in a process (the context's tables, the first document, its fonts and
// page) come from one block of memory that the kernel may back with a single huge page: a one-page
// document otherwise touches about 150 fresh 4 KB pages, and each first touch is a page fault that
// costs more than the work done on the page. Everything past the block, and everything once it is
// used up, goes to the C library's allocator. Memory in the block is not reused after it is freed,
// which bounds the waste by the block's size.
class StartArena {
   public:
    static constexpr std::size_t kSize = std::size_t{2} << 20;

    void* allocate(std::size_t size) noexcept {
        if (base_ == nullptr && !mapped_) map();
        const std::size_t need = (size + kHeader + kAlign - 1) / kAlign * kAlign;
        if (base_ != nullptr && need <= kSize - used_) {
            unsigned char* block = base_ + used_;
            used_ += need;
            std::memcpy(block, &size, sizeof size);
            return block + kHeader;
        }
        return std::malloc(size);
    }

    void release(void* pointer) noexcept {
        if (!contains(pointer)) std::free(pointer);
    }

    void* reallocate(void* pointer, std::size_t size) noexcept {
        if (pointer == nullptr) return allocate(size);
        if (!contains(pointer)) return std::realloc(pointer, size);
        std::size_t old = 0;
        std::memcpy(&old, static_cast<unsigned char*>(pointer) - kHeader, sizeof old);
        if (size <= old) return pointer;
        void* moved = allocate(size);
        if (moved != nullptr) std::memcpy(moved, pointer, old);
        return moved;
    }

   private:
    static constexpr std::size_t kAlign = 16;
    static constexpr std::size_t kHeader = 16;

    [[nodiscard]] bool contains(const void* pointer) const noexcept {
        const auto address = reinterpret_cast<std::uintptr_t>(pointer);
        const auto base = reinterpret_cast<std::uintptr_t>(base_);
        return base_ != nullptr && address >= base && address < base + kSize;
    }

    // A huge page needs an aligned block: map twice the size and keep the aligned half.
    void map() noexcept {
        mapped_ = true;
        void* raw = ::mmap(nullptr, 2 * kSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                           -1, 0);
        if (raw == MAP_FAILED) return;
        const auto start = reinterpret_cast<std::uintptr_t>(raw);
        const std::uintptr_t aligned = (start + kSize - 1) & ~(std::uintptr_t{kSize} - 1);
        if (aligned > start) ::munmap(raw, aligned - start);
        const std::uintptr_t end = start + 2 * kSize;
        if (end > aligned + kSize) {
            ::munmap(reinterpret_cast<void*>(aligned + kSize), end - (aligned + kSize));
        }
        base_ = reinterpret_cast<unsigned char*>(aligned);
        // Only advice: without huge pages the block behaves like any other memory.
        (void)::madvise(base_, kSize, MADV_HUGEPAGE);
    }

    unsigned char* base_ = nullptr;
    std::size_t used_ = 0;
    bool mapped_ = false;
};

// Never destroyed: the context's own teardown at exit still frees into it.
StartArena& startArena() {
    static StartArena* arena = new StartArena();
    return *arena;
}

void* arenaMalloc(void* /*user*/, std::size_t size) { return startArena().allocate(size); }
void* arenaRealloc(void* /*user*/, void* pointer, std::size_t size) {
    return startArena().reallocate(pointer, size);
}
void arenaFree(void* /*user*/, void* pointer) { startArena().release(pointer); }

// One context for the life of the process, made on the first PDF: MuPDF keeps the built-in
// fonts and their glyph metrics in it, so the second and later PDFs of a folder listing skip
// loading them again.
fz_context* sharedContext() {
    static const ContextPtr ctx = [] {
        static const fz_alloc_context allocator{nullptr, arenaMalloc, arenaRealloc, arenaFree};
        ContextPtr made(fz_new_context(&allocator, nullptr, FZ_STORE_DEFAULT));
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

// The text extractor asks MuPDF for the advance of every glyph it places, and MuPDF answers the
// first question about a font by measuring a whole block of 256 glyphs with FreeType. For a font
// program without a metrics table (the built-in fonts used for unembedded standard fonts) each
// measurement runs a glyph program, so a one-page document paid for 256 glyphs to show 30.
// The extractor's text callbacks are wrapped: before a text reaches it, the advances of the glyphs
// it shows are measured here, with the same FreeType call MuPDF makes, and put in MuPDF's own
// cache, so the extractor reads exactly the numbers it would have computed. A block filled only
// in part is taken out of the cache again when the page is done, so nothing else ever finds
// holes in it.
class AdvancePrefill {
   public:
    explicit AdvancePrefill(fz_device* device) : device_(device) {
        fillText_ = device->fill_text;
        strokeText_ = device->stroke_text;
        clipText_ = device->clip_text;
        clipStrokeText_ = device->clip_stroke_text;
        ignoreText_ = device->ignore_text;
        if (fillText_ != nullptr) device->fill_text = fillTextHook;
        if (strokeText_ != nullptr) device->stroke_text = strokeTextHook;
        if (clipText_ != nullptr) device->clip_text = clipTextHook;
        if (clipStrokeText_ != nullptr) device->clip_stroke_text = clipStrokeTextHook;
        if (ignoreText_ != nullptr) device->ignore_text = ignoreTextHook;
        active_ = this;
    }
    AdvancePrefill(const AdvancePrefill&) = delete;
    AdvancePrefill& operator=(const AdvancePrefill&) = delete;
    ~AdvancePrefill() { active_ = nullptr; }

    // Takes partly filled blocks out of the fonts' caches and lets go of the fonts.
    void release(fz_context* ctx) {
        for (Partial& partial : partials_) {
            float** cache = partial.font->advance_cache;
            if (cache != nullptr && cache[partial.block] == partial.values && !partial.known.all()) {
                fz_free(ctx, partial.values);
                cache[partial.block] = nullptr;
            }
            fz_drop_font(ctx, partial.font);
        }
        partials_.clear();
    }

   private:
    struct Partial {
        fz_font* font;
        int block;
        float* values;
        std::bitset<256> known;
    };

    static constexpr int kBlock = 256;

    // MuPDF's own measurement of one glyph for horizontal writing, step for step.
    static float measure(fz_font* font, int gid) {
        auto* face = static_cast<FT_Face>(font->ft_face);
        const auto fromWidthTable = [&] {
            const int width = gid < font->width_count ? font->width_table[gid] : font->width_default;
            return static_cast<float>(width) / 1000.0f;
        };
        if (font->flags.ft_stretch && font->width_table != nullptr) return fromWidthTable();
        FT_Fixed advance = 0;
        const FT_Error error =
            FT_Get_Advance(face, static_cast<FT_UInt>(gid),
                           FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_IGNORE_TRANSFORM,
                           &advance);
        if (error != 0 && error != FT_Err_Invalid_Argument && font->width_table != nullptr) {
            return fromWidthTable();
        }
        return static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
    }

    Partial* findPartial(const fz_font* font, int block) {
        for (Partial& partial : partials_) {
            if (partial.font == font && partial.block == block) return &partial;
        }
        return nullptr;
    }

    // Never throws or unwinds: whatever cannot be prepared here is left to MuPDF.
    void prepare(fz_context* ctx, fz_font* font, int gid) noexcept {
        if (font == nullptr || font->ft_face == nullptr || gid < 0 || gid >= font->glyph_count) {
            return;
        }
        const int block = gid / kBlock;
        if (font->advance_cache != nullptr && font->advance_cache[block] != nullptr) {
            Partial* partial = findPartial(font, block);
            if (partial == nullptr) return;  // filled whole by MuPDF
            const auto slot = static_cast<std::size_t>(gid % kBlock);
            if (!partial->known.test(slot)) {
                partial->values[slot] = measure(font, gid);
                partial->known.set(slot);
            }
            return;
        }
        try {
            partials_.reserve(partials_.size() + 1);
        } catch (...) {
            return;
        }
        if (font->advance_cache == nullptr) {
            const auto blocks = static_cast<std::size_t>((font->glyph_count + kBlock - 1) / kBlock);
            auto* cache = static_cast<float**>(fz_malloc_no_throw(ctx, blocks * sizeof(float*)));
            if (cache == nullptr) return;
            std::memset(cache, 0, blocks * sizeof(float*));
            font->advance_cache = cache;
        }
        auto* values = static_cast<float*>(fz_malloc_no_throw(ctx, kBlock * sizeof(float)));
        if (values == nullptr) return;
        std::fill(values, values + kBlock, 0.0f);
        font->advance_cache[block] = values;
        Partial partial{fz_keep_font(ctx, font), block, values, {}};
        const auto slot = static_cast<std::size_t>(gid % kBlock);
        values[slot] = measure(font, gid);
        partial.known.set(slot);
        // A block whose glyphs all exist past the font's last glyph is still complete when all
        // glyphs that exist are known.
        const int last = std::min(kBlock, font->glyph_count - block * kBlock);
        for (int i = last; i < kBlock; ++i) partial.known.set(static_cast<std::size_t>(i));
        partials_.push_back(partial);
    }

    void prepare(fz_context* ctx, const fz_text* text) noexcept {
        for (const fz_text_span* span = text->head; span != nullptr; span = span->next) {
            // Vertical advances are never cached by MuPDF.
            if (span->wmode != 0) continue;
            for (int i = 0; i < span->len; ++i) prepare(ctx, span->font, span->items[i].gid);
        }
    }

    static void fillTextHook(fz_context* ctx, fz_device* dev, const fz_text* text, fz_matrix ctm,
                             fz_colorspace* cs, const float* color, float alpha,
                             fz_color_params params) {
        active_->prepare(ctx, text);
        active_->fillText_(ctx, dev, text, ctm, cs, color, alpha, params);
    }
    static void strokeTextHook(fz_context* ctx, fz_device* dev, const fz_text* text,
                               const fz_stroke_state* stroke, fz_matrix ctm, fz_colorspace* cs,
                               const float* color, float alpha, fz_color_params params) {
        active_->prepare(ctx, text);
        active_->strokeText_(ctx, dev, text, stroke, ctm, cs, color, alpha, params);
    }
    static void clipTextHook(fz_context* ctx, fz_device* dev, const fz_text* text, fz_matrix ctm,
                             fz_rect scissor) {
        active_->prepare(ctx, text);
        active_->clipText_(ctx, dev, text, ctm, scissor);
    }
    static void clipStrokeTextHook(fz_context* ctx, fz_device* dev, const fz_text* text,
                                   const fz_stroke_state* stroke, fz_matrix ctm, fz_rect scissor) {
        active_->prepare(ctx, text);
        active_->clipStrokeText_(ctx, dev, text, stroke, ctm, scissor);
    }
    static void ignoreTextHook(fz_context* ctx, fz_device* dev, const fz_text* text,
                               fz_matrix ctm) {
        active_->prepare(ctx, text);
        active_->ignoreText_(ctx, dev, text, ctm);
    }

    // One page is extracted at a time (the module is single-threaded), so the hooks find their
    // state here.
    static inline AdvancePrefill* active_ = nullptr;

    fz_device* device_;
    decltype(fz_device::fill_text) fillText_;
    decltype(fz_device::stroke_text) strokeText_;
    decltype(fz_device::clip_text) clipText_;
    decltype(fz_device::clip_stroke_text) clipStrokeText_;
    decltype(fz_device::ignore_text) ignoreText_;
    std::vector<Partial> partials_;
};

// What fz_new_stext_page_from_page does, with the text callbacks wrapped as above.
fz_stext_page* pageText(fz_context* ctx, pdf_document* doc, int index) {
    fz_page* page = nullptr;
    fz_stext_page* text = nullptr;
    fz_device* device = nullptr;
    AdvancePrefill* prefill = nullptr;
    fz_var(page);
    fz_var(text);
    fz_var(device);
    fz_var(prefill);
    fz_try(ctx) {
        page = fz_load_page(ctx, &doc->super, index);
        // No FZ_STEXT_PRESERVE_LIGATURES: "ﬁ" comes out as "f" "i", so words still match.
        fz_stext_options options{};
        options.flags = 0;
        text = fz_new_stext_page(ctx, fz_bound_page(ctx, page));
        device = fz_new_stext_device(ctx, text, &options);
        prefill = new (std::nothrow) AdvancePrefill(device);
        fz_run_page_contents(ctx, page, device, fz_identity, nullptr);
        fz_close_device(ctx, device);
    }
    fz_always(ctx) {
        if (prefill != nullptr) {
            prefill->release(ctx);
            delete prefill;
        }
        fz_drop_device(ctx, device);
        fz_drop_page(ctx, page);
    }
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
