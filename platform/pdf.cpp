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
#include <optional>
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
        if (size > kSize) return std::malloc(size);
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
        void* raw =
            ::mmap(nullptr, 2 * kSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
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

constexpr const char* kBase14Names[] = {
    "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
    "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
    "Symbol",      "ZapfDingbats"};

// True when `font` is one of the font programs compiled into the library. Only those are read
// by the width reader below: an embedded font program comes from the file, and a crafted one
// (subroutines calling subroutines) could make a charstring walk take exponential time, so
// those are left to FreeType, which bounds its own work.
bool isBuiltinFontProgram(fz_context* ctx, const fz_font* font) noexcept {
    if (font == nullptr || font->buffer == nullptr || font->buffer->data == nullptr) return false;
    const unsigned char* data = font->buffer->data;
    for (const char* name : kBase14Names) {
        int length = 0;
        const unsigned char* builtin = fz_lookup_base14_font(ctx, name, &length);
        if (builtin != nullptr && data >= builtin && data < builtin + length) return true;
    }
    return false;
}

// Advance widths read straight from a bare CFF font program (the form of MuPDF's built-in fonts),
// for the common shapes of Type 2 charstrings: the width is the
// optional first operand before the first hint or move operator. FreeType gets the same number
// by running the whole glyph program. Anything unusual (CID-keyed fonts, a font matrix, real
// numbers, subroutine calls before the width) gives nullopt and is measured by FreeType.
class CffWidths {
   public:
    CffWidths(const unsigned char* data, std::size_t size) : data_(data), size_(size) {
        valid_ = parse();
    }

    [[nodiscard]] std::optional<long> width(int gid) const {
        if (!valid_ || gid < 0 || static_cast<std::size_t>(gid) >= glyphs_.count)
            return std::nullopt;
        std::size_t begin = 0;
        std::size_t end = 0;
        if (!entry(glyphs_, static_cast<std::size_t>(gid), begin, end)) return std::nullopt;
        Operands operands;
        long found = 0;
        if (run(begin, end, operands, found, 0) != Step::Width) return std::nullopt;
        return found;
    }

   private:
    struct Index {
        std::size_t count = 0;
        std::size_t offSize = 0;
        std::size_t offsets = 0;  // position of the offset array
        std::size_t base = 0;     // position before the first object (offsets count from 1)
        std::size_t end = 0;      // position after the INDEX
    };

    struct Operands {
        long values[48];
        std::size_t count = 0;
    };
    enum class Step { Return, Width, Fail };
    static constexpr int kMaxSubrDepth = 10;

    static long subrBias(std::size_t count) {
        if (count < 1240) return 107;
        if (count < 33900) return 1131;
        return 32768;
    }

    // Runs a charstring (or subroutine) up to its first operator that settles the width.
    Step run(std::size_t at, std::size_t end, Operands& stack, long& width, int depth) const {
        if (depth > kMaxSubrDepth) return Step::Fail;
        while (at < end) {
            const unsigned b0 = data_[at];
            if (b0 >= 32 || b0 == 28) {
                long value = 0;
                if (b0 == 28) {
                    if (end - at < 3) return Step::Fail;
                    value = static_cast<int16_t>((data_[at + 1] << 8) | data_[at + 2]);
                    at += 3;
                } else if (b0 <= 246) {
                    value = static_cast<long>(b0) - 139;
                    at += 1;
                } else if (b0 <= 250) {
                    if (end - at < 2) return Step::Fail;
                    value = (static_cast<long>(b0) - 247) * 256 + data_[at + 1] + 108;
                    at += 2;
                } else if (b0 <= 254) {
                    if (end - at < 2) return Step::Fail;
                    value = -(static_cast<long>(b0) - 251) * 256 - data_[at + 1] - 108;
                    at += 2;
                } else {
                    return Step::Fail;  // 16.16 fixed-point operand
                }
                if (stack.count == std::size(stack.values)) return Step::Fail;
                stack.values[stack.count++] = value;
                continue;
            }
            at += 1;
            bool hasWidth = false;
            switch (b0) {
                case 10:    // callsubr
                case 29: {  // callgsubr
                    const Index& subrs = b0 == 10 ? localSubrs_ : globalSubrs_;
                    if (stack.count == 0 || subrs.count == 0) return Step::Fail;
                    const long index = stack.values[--stack.count] + subrBias(subrs.count);
                    std::size_t begin = 0;
                    std::size_t stop = 0;
                    if (index < 0 || static_cast<std::size_t>(index) >= subrs.count ||
                        !entry(subrs, static_cast<std::size_t>(index), begin, stop)) {
                        return Step::Fail;
                    }
                    const Step step = run(begin, stop, stack, width, depth + 1);
                    if (step != Step::Return) return step;
                    continue;
                }
                case 11:  // return
                    return depth > 0 ? Step::Return : Step::Fail;
                case 1:
                case 3:
                case 18:
                case 23:
                case 19:
                case 20:  // stems and hint masks
                    hasWidth = stack.count % 2 == 1;
                    break;
                case 21:  // rmoveto
                    hasWidth = stack.count > 2;
                    break;
                case 22:
                case 4:  // hmoveto, vmoveto
                    hasWidth = stack.count > 1;
                    break;
                case 14:  // endchar
                    hasWidth = stack.count == 1 || stack.count == 5;
                    break;
                default:
                    return Step::Fail;
            }
            width = hasWidth ? nominalWidth_ + stack.values[0] : defaultWidth_;
            return Step::Width;
        }
        // A subroutine may end without "return".
        return depth > 0 ? Step::Return : Step::Fail;
    }

    [[nodiscard]] bool readOffset(std::size_t at, std::size_t offSize, std::size_t& value) const {
        if (at > size_ || size_ - at < offSize) return false;
        value = 0;
        for (std::size_t k = 0; k < offSize; ++k) value = (value << 8) | data_[at + k];
        return true;
    }

    [[nodiscard]] bool readIndex(std::size_t at, Index& index) const {
        if (at > size_ || size_ - at < 2) return false;
        index.count = (static_cast<std::size_t>(data_[at]) << 8) | data_[at + 1];
        if (index.count == 0) {
            index.end = at + 2;
            return true;
        }
        if (size_ - at < 3) return false;
        index.offSize = data_[at + 2];
        if (index.offSize < 1 || index.offSize > 4) return false;
        index.offsets = at + 3;
        index.base = index.offsets + (index.count + 1) * index.offSize - 1;
        std::size_t last = 0;
        if (!readOffset(index.offsets + index.count * index.offSize, index.offSize, last)) {
            return false;
        }
        index.end = index.base + last;
        return index.end <= size_;
    }

    [[nodiscard]] bool entry(const Index& index, std::size_t i, std::size_t& begin,
                             std::size_t& end) const {
        std::size_t first = 0;
        std::size_t last = 0;
        if (!readOffset(index.offsets + i * index.offSize, index.offSize, first) ||
            !readOffset(index.offsets + (i + 1) * index.offSize, index.offSize, last) ||
            first < 1 || last < first) {
            return false;
        }
        begin = index.base + first;
        end = index.base + last;
        return end <= size_;
    }

    // Calls `onOperator(op, operands, count)` for each operator of a DICT; false on a real
    // number or a malformed DICT.
    template <typename OnOperator>
    [[nodiscard]] bool readDict(std::size_t at, std::size_t end, OnOperator onOperator) const {
        long operands[48];
        std::size_t count = 0;
        while (at < end) {
            const unsigned b0 = data_[at];
            long value = 0;
            if (b0 <= 21) {
                int op = static_cast<int>(b0);
                at += 1;
                if (b0 == 12) {
                    if (at >= end) return false;
                    op = 1200 + data_[at];
                    at += 1;
                }
                if (!onOperator(op, operands, count)) return false;
                count = 0;
                continue;
            }
            if (b0 == 28) {
                if (end - at < 3) return false;
                value = static_cast<int16_t>((data_[at + 1] << 8) | data_[at + 2]);
                at += 3;
            } else if (b0 == 29) {
                if (end - at < 5) return false;
                value = static_cast<int32_t>((static_cast<uint32_t>(data_[at + 1]) << 24) |
                                             (static_cast<uint32_t>(data_[at + 2]) << 16) |
                                             (static_cast<uint32_t>(data_[at + 3]) << 8) |
                                             data_[at + 4]);
                at += 5;
            } else if (b0 >= 32 && b0 <= 246) {
                value = static_cast<long>(b0) - 139;
                at += 1;
            } else if (b0 >= 247 && b0 <= 250) {
                if (end - at < 2) return false;
                value = (static_cast<long>(b0) - 247) * 256 + data_[at + 1] + 108;
                at += 2;
            } else if (b0 >= 251 && b0 <= 254) {
                if (end - at < 2) return false;
                value = -(static_cast<long>(b0) - 251) * 256 - data_[at + 1] - 108;
                at += 2;
            } else {
                return false;  // a real number, or a reserved byte
            }
            if (count == std::size(operands)) return false;
            operands[count++] = value;
        }
        return true;
    }

    bool parse() {
        if (size_ < 4 || data_[0] != 1) return false;
        Index names;
        Index top;
        Index strings;
        if (!readIndex(data_[2], names) || !readIndex(names.end, top) || top.count < 1 ||
            !readIndex(top.end, strings) || !readIndex(strings.end, globalSubrs_)) {
            return false;
        }
        std::size_t topBegin = 0;
        std::size_t topEnd = 0;
        if (!entry(top, 0, topBegin, topEnd)) return false;
        long charStrings = -1;
        long privateSize = -1;
        long privateOffset = -1;
        const bool topOk = readDict(topBegin, topEnd, [&](int op, const long* v, std::size_t n) {
            switch (op) {
                case 17:  // CharStrings
                    if (n != 1) return false;
                    charStrings = v[0];
                    return true;
                case 18:  // Private
                    if (n != 2) return false;
                    privateSize = v[0];
                    privateOffset = v[1];
                    return true;
                case 1206:  // CharstringType
                    return n == 1 && v[0] == 2;
                case 1207:  // FontMatrix
                case 1230:  // ROS: CID-keyed
                    return false;
                default:
                    return true;
            }
        });
        if (!topOk || charStrings < 0 || privateSize < 0 || privateOffset < 0) return false;
        const auto privateBegin = static_cast<std::size_t>(privateOffset);
        const auto privateLength = static_cast<std::size_t>(privateSize);
        if (privateBegin > size_ || size_ - privateBegin < privateLength) return false;
        long subrs = -1;
        const bool privateOk = readDict(privateBegin, privateBegin + privateLength,
                                        [&](int op, const long* v, std::size_t n) {
                                            if (op == 19 || op == 20 || op == 21) {
                                                if (n != 1) return false;
                                                if (op == 19) subrs = v[0];
                                                if (op == 20) defaultWidth_ = v[0];
                                                if (op == 21) nominalWidth_ = v[0];
                                            }
                                            return true;
                                        });
        if (!privateOk) return false;
        if (subrs >= 0 && !readIndex(privateBegin + static_cast<std::size_t>(subrs), localSubrs_)) {
            return false;
        }
        return readIndex(static_cast<std::size_t>(charStrings), glyphs_) && glyphs_.count > 0;
    }

    const unsigned char* data_;
    std::size_t size_;
    bool valid_ = false;
    Index glyphs_;
    Index globalSubrs_;
    Index localSubrs_;
    long defaultWidth_ = 0;
    long nominalWidth_ = 0;
};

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
            if (cache != nullptr && cache[partial.block] == partial.values &&
                !partial.known.all()) {
                fz_free(ctx, partial.values);
                cache[partial.block] = nullptr;
            }
            fz_drop_font(ctx, partial.font);
        }
        partials_.clear();
        for (Program& program : programs_) fz_drop_font(ctx, program.font);
        programs_.clear();
    }

   private:
    struct Partial {
        fz_font* font;
        int block;
        float* values;
        std::bitset<256> known;
    };

    struct Program {
        fz_font* font;
        std::unique_ptr<CffWidths> widths;
    };

    static constexpr int kBlock = 256;

    // MuPDF's own measurement of one glyph for horizontal writing, step for step.
    static float measure(fz_font* font, int gid, const CffWidths* program) {
        auto* face = static_cast<FT_Face>(font->ft_face);
        const auto fromWidthTable = [&] {
            const int width =
                gid < font->width_count ? font->width_table[gid] : font->width_default;
            return static_cast<float>(width) / 1000.0f;
        };
        if (font->flags.ft_stretch && font->width_table != nullptr) return fromWidthTable();
        if (program != nullptr) {
            if (const std::optional<long> width = program->width(gid)) {
                return static_cast<float>(*width) / static_cast<float>(face->units_per_EM);
            }
        }
        FT_Fixed advance = 0;
        const FT_Error error = FT_Get_Advance(
            face, static_cast<FT_UInt>(gid),
            FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_IGNORE_TRANSFORM, &advance);
        if (error != 0 && error != FT_Err_Invalid_Argument && font->width_table != nullptr) {
            return fromWidthTable();
        }
        return static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
    }

    // The built-in font program's own widths, read once per font and page; null for others.
    const CffWidths* programOf(fz_context* ctx, fz_font* font) noexcept {
        for (const Program& program : programs_) {
            if (program.font == font) return program.widths.get();
        }
        try {
            std::unique_ptr<CffWidths> widths;
            if (isBuiltinFontProgram(ctx, font)) {
                widths = std::make_unique<CffWidths>(font->buffer->data, font->buffer->len);
            }
            programs_.reserve(programs_.size() + 1);
            // Held until the page is done, so no other font can take this one's address meanwhile.
            programs_.push_back(Program{fz_keep_font(ctx, font), std::move(widths)});
            return programs_.back().widths.get();
        } catch (...) {
            return nullptr;
        }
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
                partial->values[slot] = measure(font, gid, programOf(ctx, font));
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
        values[slot] = measure(font, gid, programOf(ctx, font));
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
    std::vector<Program> programs_;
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

BuiltinAdvanceCheck checkBuiltinFontAdvances() {
    BuiltinAdvanceCheck check;
    fz_context* ctx = sharedContext();
    if (ctx == nullptr) return check;
    for (const char* name : kBase14Names) {
        fz_font* font = nullptr;
        fz_var(font);
        fz_try(ctx) {
            font = fz_new_base14_font(ctx, name);
            const CffWidths program(font->buffer->data, font->buffer->len);
            const auto* face = static_cast<FT_Face>(font->ft_face);
            ++check.fonts;
            for (int gid = 0; gid < font->glyph_count; ++gid) {
                const std::optional<long> width = program.width(gid);
                if (!width) {
                    ++check.unread;
                    continue;
                }
                ++check.glyphs;
                const float read =
                    static_cast<float>(*width) / static_cast<float>(face->units_per_EM);
                if (read != fz_advance_glyph(ctx, font, gid, 0)) ++check.differing;
            }
        }
        fz_always(ctx) { fz_drop_font(ctx, font); }
        fz_catch(ctx) { ++check.failures; }
    }
    return check;
}

}  // namespace platform
