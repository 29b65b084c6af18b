#include "platform/pdf.h"

#include <fcntl.h>
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/pdf_content.h"
#include "platform/pdf_lines.h"
#include "platform/text.h"

namespace platform {
namespace {

// MuPDF reports failures by longjmp. Every fz_try below keeps only plain C pointers alive
// across it, so no C++ destructor is ever skipped; text is copied out after the try ends.

// What one document may cost. A crafted file can make a small page expand to gigabytes of
// content, draw a form that draws itself a thousand times over, or be a huge file that only
// claims to be a PDF; each limit below stops one of those long before it hurts, and sits well
// above what real documents need. Measured over the first three pages of 1,206 PDFs of
// Debian's documentation: at most 10,350 glyphs and 243,012 drawing calls on a page, 36 MB
// read from one file, 13 MB of memory and 1.2 s for a whole run; none reached a limit.
constexpr std::size_t kMaxGlyphsPerPage = 100'000;
constexpr std::size_t kMaxDrawCallsPerPage = 2'000'000;
// Operators of a page's content read by our own reader, which sees every operator where the
// library's interpreter reports only drawing; a drawing call takes a handful of them.
constexpr std::size_t kMaxOperatorsPerPage = 10'000'000;
constexpr std::size_t kMaxClipDepth = 256;
constexpr std::size_t kMaxBytesRead = std::size_t{256} << 20;
constexpr std::size_t kMaxLiveBytes = std::size_t{384} << 20;
// Past this the page stops; below the hard limit so the page can still be put away.
constexpr std::size_t kSoftLiveBytes = std::size_t{256} << 20;
// Decoded fonts and streams the library keeps between pages and documents.
constexpr std::size_t kStoreBytes = std::size_t{64} << 20;
// Processor time, so that a machine busy with other work does not cut real documents short.
constexpr std::chrono::nanoseconds kTimeBudget = std::chrono::seconds(4);
constexpr std::size_t kHeaderWindow = 1024;

std::chrono::nanoseconds processorTime() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Bytes the library holds now, counted by its allocator hooks below.
std::size_t liveBytes = 0;

// The running document's budget; one document is read at a time (see the header).
struct Budget {
    std::chrono::nanoseconds deadline = std::chrono::nanoseconds::max();
    std::uint32_t checks = 0;
    std::size_t bytesRead = 0;
    std::size_t glyphs = 0;
    std::size_t drawCalls = 0;
    std::size_t operators = 0;
    std::size_t clipDepth = 0;
    bool spent = false;
    fz_cookie* cookie = nullptr;  // of the page being run

    void startPage(fz_cookie* pageCookie) {
        glyphs = 0;
        drawCalls = 0;
        operators = 0;
        clipDepth = 0;
        cookie = pageCookie;
        if (spent && cookie != nullptr) cookie->abort = 1;
    }

    // Once spent, the page being run stops at its next operator and later pages are not run.
    // The clock costs a system call, so it is read only every 256th check.
    void check() {
        if (!spent &&
            (glyphs > kMaxGlyphsPerPage || drawCalls > kMaxDrawCallsPerPage ||
             operators > kMaxOperatorsPerPage || clipDepth > kMaxClipDepth ||
             liveBytes > kSoftLiveBytes || ((++checks & 255) == 0 && processorTime() > deadline))) {
            spent = true;
        }
        if (spent && cookie != nullptr) cookie->abort = 1;
    }
};

Budget& budget() {
    static Budget* current = new Budget();
    return *current;
}

// The library's memory, counted through its allocator hooks: past the limit an allocation
// fails, which MuPDF answers by emptying its caches and, failing that, with an error that ends
// the page or the document.
//
// The first allocations of a process (the context's tables, the first document, its fonts and
// pages) come from one 2 MB block that the kernel may back with a single huge page: a one-page
// document otherwise touches well over a hundred fresh 4 KB pages, each first touch a page
// fault that costs more than the work done on the page. Memory in the block is not reused
// after it is freed, which bounds the waste by the block's size; everything past it goes to
// the C library.
constexpr std::size_t kSizeHeader = 16;  // keeps the C library's 16-byte alignment
constexpr std::size_t kStartBlockBytes = std::size_t{2} << 20;

struct StartBlock {
    unsigned char* base = nullptr;
    std::size_t used = 0;
    bool mapped = false;

    [[nodiscard]] bool contains(const void* pointer) const noexcept {
        const auto* p = static_cast<const unsigned char*>(pointer);
        return base != nullptr && p >= base && p < base + kStartBlockBytes;
    }

    // A huge page needs an aligned block: map twice the size and keep the aligned half.
    void map() noexcept {
        mapped = true;
        void* raw = ::mmap(nullptr, 2 * kStartBlockBytes, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) return;
        const auto start = reinterpret_cast<std::uintptr_t>(raw);
        const std::uintptr_t aligned =
            (start + kStartBlockBytes - 1) & ~(std::uintptr_t{kStartBlockBytes} - 1);
        if (aligned > start) ::munmap(raw, aligned - start);
        const std::uintptr_t end = start + 2 * kStartBlockBytes;
        if (end > aligned + kStartBlockBytes) {
            ::munmap(reinterpret_cast<void*>(aligned + kStartBlockBytes),
                     end - (aligned + kStartBlockBytes));
        }
        base = reinterpret_cast<unsigned char*>(aligned);
        // Only advice: without huge pages the block behaves like any other memory.
        (void)::madvise(base, kStartBlockBytes, MADV_HUGEPAGE);
    }

    unsigned char* take(std::size_t size) noexcept {
        if (!mapped) map();
        const std::size_t need = (size + kSizeHeader + 15) / 16 * 16;
        if (base == nullptr || need > kStartBlockBytes - used) return nullptr;
        unsigned char* block = base + used;
        used += need;
        return block;
    }
};

StartBlock startBlock;

std::size_t sizeOf(const void* pointer) {
    std::size_t size = 0;
    std::memcpy(&size, static_cast<const unsigned char*>(pointer) - kSizeHeader, sizeof size);
    return size;
}

void* countedMalloc(void* /*user*/, std::size_t size) {
    if (size > kMaxLiveBytes || liveBytes + size > kMaxLiveBytes) return nullptr;
    unsigned char* block = startBlock.take(size);
    if (block == nullptr) block = static_cast<unsigned char*>(std::malloc(size + kSizeHeader));
    if (block == nullptr) return nullptr;
    std::memcpy(block, &size, sizeof size);
    liveBytes += size;
    return block + kSizeHeader;
}

void countedFree(void* /*user*/, void* pointer) {
    if (pointer == nullptr) return;
    liveBytes -= sizeOf(pointer);
    if (!startBlock.contains(pointer))
        std::free(static_cast<unsigned char*>(pointer) - kSizeHeader);
}

void* countedRealloc(void* user, void* pointer, std::size_t size) {
    if (pointer == nullptr) return countedMalloc(user, size);
    const std::size_t old = sizeOf(pointer);
    if (startBlock.contains(pointer)) {
        if (size <= old) return pointer;
        void* moved = countedMalloc(user, size);
        if (moved == nullptr) return nullptr;
        std::memcpy(moved, pointer, old);
        liveBytes -= old;
        return moved;
    }
    if (size > old && (size > kMaxLiveBytes || liveBytes + (size - old) > kMaxLiveBytes)) {
        return nullptr;
    }
    unsigned char* block = static_cast<unsigned char*>(pointer) - kSizeHeader;
    auto* moved = static_cast<unsigned char*>(std::realloc(block, size + kSizeHeader));
    if (moved == nullptr) return nullptr;
    std::memcpy(moved, &size, sizeof size);
    liveBytes = liveBytes - old + size;
    return moved + kSizeHeader;
}

void ignoreMessage(void* /*user*/, const char* /*message*/) {}

struct ContextFree {
    void operator()(fz_context* ctx) const { fz_drop_context(ctx); }
};
using ContextPtr = std::unique_ptr<fz_context, ContextFree>;

// One context for the life of the process, made on the first PDF: MuPDF keeps the built-in
// fonts in it, so the second and later PDFs of a folder listing skip loading them again.
fz_context* sharedContext() {
    static const ContextPtr ctx = [] {
        static const fz_alloc_context allocator{nullptr, countedMalloc, countedRealloc,
                                                countedFree};
        ContextPtr made(fz_new_context(&allocator, nullptr, kStoreBytes));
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

// The file, opened without blocking (a FIFO named .pdf must not hang the reader) and only when
// it is a regular file.
int openRegularFile(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Readers accept a PDF whose "%PDF-" marker comes after some leading junk, but not far in;
// without the marker MuPDF would scan the whole file for objects to repair it.
bool hasPdfHeader(int fd) {
    char head[kHeaderWindow];
    const ssize_t got = ::pread(fd, head, sizeof head, 0);
    if (got < 5) return false;
    return std::string_view(head, static_cast<std::size_t>(got)).find("%PDF-") !=
           std::string_view::npos;
}

// The document's bytes, read through a stream of our own so that every byte MuPDF reads (a
// repair scan of a damaged file reads all of it) counts against the budget.
struct FileState {
    int fd = -1;
    unsigned char buffer[16384];
};

int nextFromFile(fz_context* ctx, fz_stream* stm, std::size_t /*max*/) {
    auto* state = static_cast<FileState*>(stm->state);
    Budget& spent = budget();
    spent.check();
    if (spent.spent || spent.bytesRead > kMaxBytesRead) {
        fz_throw(ctx, FZ_ERROR_GENERIC, "read budget spent");
    }
    const ssize_t got = ::pread(state->fd, state->buffer, sizeof state->buffer, stm->pos);
    if (got < 0) fz_throw(ctx, FZ_ERROR_GENERIC, "read error");
    stm->rp = state->buffer;
    stm->wp = state->buffer + got;
    stm->pos += got;
    spent.bytesRead += static_cast<std::size_t>(got);
    if (got == 0) return EOF;
    return *stm->rp++;
}

void seekInFile(fz_context* ctx, fz_stream* stm, std::int64_t offset, int whence) {
    auto* state = static_cast<FileState*>(stm->state);
    if (whence == SEEK_END) {
        struct stat st {};
        if (::fstat(state->fd, &st) != 0) fz_throw(ctx, FZ_ERROR_GENERIC, "cannot seek");
        offset += st.st_size;
    } else if (whence == SEEK_CUR) {
        offset += stm->pos - (stm->wp - stm->rp);
    }
    if (offset < 0) offset = 0;
    stm->pos = offset;
    stm->rp = stm->wp = state->buffer;
}

void dropFile(fz_context* ctx, void* opaque) {
    auto* state = static_cast<FileState*>(opaque);
    ::close(state->fd);
    fz_free(ctx, state);
}

pdf_document* openDocument(fz_context* ctx, int fd) {
    auto* state = static_cast<FileState*>(fz_malloc_no_throw(ctx, sizeof(FileState)));
    if (state == nullptr) {
        ::close(fd);
        return nullptr;
    }
    state->fd = fd;
    fz_stream* stream = nullptr;
    pdf_document* doc = nullptr;
    fz_var(stream);
    fz_var(doc);
    fz_try(ctx) {
        stream = fz_new_stream(ctx, state, nextFromFile, dropFile);
        stream->seek = seekInFile;
        doc = pdf_open_document_with_stream(ctx, stream);
    }
    fz_always(ctx) { fz_drop_stream(ctx, stream); }
    fz_catch(ctx) {
        // fz_new_stream drops the state itself when it fails.
        return nullptr;
    }
    return doc;
}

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

// A device of our own between the interpreter and the text extractor: it passes text on,
// counts what the page draws against the budget, and drops everything that is not text.
struct BudgetDevice {
    fz_device super;
    fz_device* text;
};

std::size_t glyphsOf(const fz_text* text) {
    std::size_t count = 0;
    for (const fz_text_span* span = text->head; span != nullptr; span = span->next) {
        count += static_cast<std::size_t>(std::max(span->len, 0));
    }
    return count;
}

// Counts a text call; false once the budget is spent, so the text is not passed on.
bool countText(const fz_text* text) {
    Budget& spent = budget();
    spent.glyphs += glyphsOf(text);
    ++spent.drawCalls;
    spent.check();
    return !spent.spent;
}

void countDraw() {
    Budget& spent = budget();
    ++spent.drawCalls;
    spent.check();
}

void pushClip() {
    ++budget().clipDepth;
    countDraw();
}

fz_device* textOf(fz_device* dev) { return reinterpret_cast<BudgetDevice*>(dev)->text; }

void budgetFillText(fz_context* ctx, fz_device* dev, const fz_text* text, fz_matrix ctm,
                    fz_colorspace* cs, const float* color, float alpha, fz_color_params params) {
    if (countText(text)) fz_fill_text(ctx, textOf(dev), text, ctm, cs, color, alpha, params);
}

void budgetStrokeText(fz_context* ctx, fz_device* dev, const fz_text* text,
                      const fz_stroke_state* stroke, fz_matrix ctm, fz_colorspace* cs,
                      const float* color, float alpha, fz_color_params params) {
    if (countText(text)) {
        fz_stroke_text(ctx, textOf(dev), text, stroke, ctm, cs, color, alpha, params);
    }
}

// Text used as a clip (render modes 4 to 7) is still text the page shows or hides the way
// the extractor has always read it; the clip itself means nothing to text.
void budgetClipText(fz_context* ctx, fz_device* dev, const fz_text* text, fz_matrix ctm,
                    fz_rect /*scissor*/) {
    ++budget().clipDepth;
    if (countText(text)) fz_ignore_text(ctx, textOf(dev), text, ctm);
}

void budgetClipStrokeText(fz_context* ctx, fz_device* dev, const fz_text* text,
                          const fz_stroke_state* /*stroke*/, fz_matrix ctm, fz_rect /*scissor*/) {
    ++budget().clipDepth;
    if (countText(text)) fz_ignore_text(ctx, textOf(dev), text, ctm);
}

void budgetIgnoreText(fz_context* ctx, fz_device* dev, const fz_text* text, fz_matrix ctm) {
    if (countText(text)) fz_ignore_text(ctx, textOf(dev), text, ctm);
}

void budgetFillPath(fz_context*, fz_device*, const fz_path*, int, fz_matrix, fz_colorspace*,
                    const float*, float, fz_color_params) {
    countDraw();
}
void budgetStrokePath(fz_context*, fz_device*, const fz_path*, const fz_stroke_state*, fz_matrix,
                      fz_colorspace*, const float*, float, fz_color_params) {
    countDraw();
}
void budgetClipPath(fz_context*, fz_device*, const fz_path*, int, fz_matrix, fz_rect) {
    pushClip();
}
void budgetClipStrokePath(fz_context*, fz_device*, const fz_path*, const fz_stroke_state*,
                          fz_matrix, fz_rect) {
    pushClip();
}
void budgetFillShade(fz_context*, fz_device*, fz_shade*, fz_matrix, float, fz_color_params) {
    countDraw();
}
void budgetFillImage(fz_context*, fz_device*, fz_image*, fz_matrix, float, fz_color_params) {
    countDraw();
}
void budgetFillImageMask(fz_context*, fz_device*, fz_image*, fz_matrix, fz_colorspace*,
                         const float*, float, fz_color_params) {
    countDraw();
}
void budgetClipImageMask(fz_context*, fz_device*, fz_image*, fz_matrix, fz_rect) { pushClip(); }
void budgetPopClip(fz_context*, fz_device*) {
    Budget& spent = budget();
    if (spent.clipDepth > 0) --spent.clipDepth;
}
void budgetBeginMask(fz_context*, fz_device*, fz_rect, int, fz_colorspace*, const float*,
                     fz_color_params) {
    pushClip();
}
void budgetEndMask(fz_context*, fz_device*) {}
void budgetBeginGroup(fz_context*, fz_device*, fz_rect, fz_colorspace*, int, int, int, float) {
    pushClip();
}
void budgetEndGroup(fz_context* ctx, fz_device* dev) { budgetPopClip(ctx, dev); }
int budgetBeginTile(fz_context*, fz_device*, fz_rect, fz_rect, float, float, fz_matrix, int) {
    pushClip();
    return 0;
}
void budgetEndTile(fz_context* ctx, fz_device* dev) { budgetPopClip(ctx, dev); }
void budgetClose(fz_context* ctx, fz_device* dev) { fz_close_device(ctx, textOf(dev)); }

fz_device* newBudgetDevice(fz_context* ctx, fz_device* text) {
    auto* dev = reinterpret_cast<BudgetDevice*>(fz_new_device_of_size(ctx, sizeof(BudgetDevice)));
    dev->text = text;
    dev->super.close_device = budgetClose;
    dev->super.fill_text = budgetFillText;
    dev->super.stroke_text = budgetStrokeText;
    dev->super.clip_text = budgetClipText;
    dev->super.clip_stroke_text = budgetClipStrokeText;
    dev->super.ignore_text = budgetIgnoreText;
    dev->super.fill_path = budgetFillPath;
    dev->super.stroke_path = budgetStrokePath;
    dev->super.clip_path = budgetClipPath;
    dev->super.clip_stroke_path = budgetClipStrokePath;
    dev->super.fill_shade = budgetFillShade;
    dev->super.fill_image = budgetFillImage;
    dev->super.fill_image_mask = budgetFillImageMask;
    dev->super.clip_image_mask = budgetClipImageMask;
    dev->super.pop_clip = budgetPopClip;
    dev->super.begin_mask = budgetBeginMask;
    dev->super.end_mask = budgetEndMask;
    dev->super.begin_group = budgetBeginGroup;
    dev->super.end_group = budgetEndGroup;
    dev->super.begin_tile = budgetBeginTile;
    dev->super.end_tile = budgetEndTile;
    return &dev->super;
}

// The text of one page, read by running its content stream straight from the page object:
// loading the page the usual way also resolves its links and annotations, which text never
// needs (44% of the time on a long manual). Text wholly outside the crop box is not page text.
fz_stext_page* pageText(fz_context* ctx, pdf_document* doc, int index) {
    fz_stext_page* text = nullptr;
    fz_device* textDevice = nullptr;
    fz_device* device = nullptr;
    pdf_processor* processor = nullptr;
    fz_cookie cookie{};
    budget().startPage(&cookie);
    fz_var(text);
    fz_var(textDevice);
    fz_var(device);
    fz_var(processor);
    fz_try(ctx) {
        pdf_obj* pageObj = pdf_lookup_page_obj(ctx, doc, index);
        fz_rect box;
        fz_matrix ctm;
        pdf_page_obj_transform(ctx, pageObj, &box, &ctm);
        // No FZ_STEXT_PRESERVE_LIGATURES: "ﬁ" comes out as "f" "i", so words still match.
        fz_stext_options options{};
        options.flags = FZ_STEXT_MEDIABOX_CLIP;
        text = fz_new_stext_page(ctx, fz_transform_rect(box, ctm));
        textDevice = fz_new_stext_device(ctx, text, &options);
        device = newBudgetDevice(ctx, textDevice);
        processor = pdf_new_run_processor(ctx, device, ctm, "View", nullptr, nullptr, &cookie);
        pdf_process_contents(ctx, processor, doc,
                             pdf_dict_get_inheritable(ctx, pageObj, PDF_NAME(Resources)),
                             pdf_dict_get(ctx, pageObj, PDF_NAME(Contents)), &cookie);
        pdf_close_processor(ctx, processor);
        fz_close_device(ctx, device);
    }
    fz_always(ctx) {
        pdf_drop_processor(ctx, processor);
        fz_drop_device(ctx, device);
        fz_drop_device(ctx, textDevice);
        budget().cookie = nullptr;
    }
    fz_catch(ctx) {
        fz_drop_stext_page(ctx, text);
        return nullptr;
    }
    return text;
}

bool keepReading(std::size_t glyphs) {
    Budget& spent = budget();
    spent.glyphs += glyphs;
    ++spent.operators;
    spent.check();
    return !spent.spent;
}

bool pagePlacement(fz_context* ctx, pdf_document* doc, int index, pdf_obj** pageObj, fz_matrix* ctm,
                   fz_rect* box) {
    bool found = false;
    fz_var(found);
    fz_try(ctx) {
        *pageObj = pdf_lookup_page_obj(ctx, doc, index);
        pdf_page_obj_transform(ctx, *pageObj, box, ctm);
        *box = fz_transform_rect(*box, *ctm);
        found = true;
    }
    fz_catch(ctx) { found = false; }
    return found;
}

// The page's lines read by our own content reader; nullopt when the page needs the library's
// interpreter (see ContentReader).
std::optional<std::vector<std::u32string>> ownPageLines(fz_context* ctx, pdf_document* doc,
                                                        ContentReader& reader, int index) {
    pdf_obj* pageObj = nullptr;
    fz_matrix ctm = fz_identity;
    fz_rect box{};
    if (!pagePlacement(ctx, doc, index, &pageObj, &ctm, &box)) return std::nullopt;
    budget().startPage(nullptr);
    std::vector<PlacedGlyph> glyphs;
    if (reader.readPage(pageObj, ctm, box, glyphs) == ContentReader::Outcome::kNeedsLibrary) {
        return std::nullopt;
    }
    return assembleLines(glyphs);
}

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

bool onlyWhiteSpace(const std::u32string& text) {
    for (const char32_t c : text) {
        if (!isWhiteSpace(c)) return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::optional<std::string>>> pdfPageTexts(const std::string& path,
                                                                    std::size_t maxPages,
                                                                    const IsWord& isWord) {
    const int fd = openRegularFile(path.c_str());
    if (fd < 0) return std::nullopt;
    if (!hasPdfHeader(fd)) {
        ::close(fd);
        return std::nullopt;
    }
    fz_context* ctx = sharedContext();
    if (ctx == nullptr) {
        ::close(fd);
        return std::nullopt;
    }
    budget() = Budget{};
    budget().deadline = processorTime() + kTimeBudget;
    pdf_document* rawDoc = openDocument(ctx, fd);
    if (rawDoc == nullptr) return std::nullopt;
    const DocumentOwner doc(ctx, rawDoc);
    if (needsPassword(ctx, doc.get())) return std::nullopt;

    const int count = pageCount(ctx, doc.get());
    ContentReader reader(ctx, doc.get(), keepReading);
    std::vector<std::optional<std::string>> pages;
    for (int index = 0; index < count && static_cast<std::size_t>(index) < maxPages; ++index) {
        // A page cut short by the budget still gives what it showed so far; the pages after it
        // are not read.
        if (budget().spent) {
            pages.emplace_back(std::nullopt);
            continue;
        }
        std::optional<std::vector<std::u32string>> lines =
            ownPageLines(ctx, doc.get(), reader, index);
        if (!lines) {
            const StextOwner text(ctx, pageText(ctx, doc.get(), index));
            if (text.get() == nullptr) {
                pages.emplace_back(std::nullopt);
                continue;
            }
            lines = collectLines(text.get());
        }
        const std::u32string joined = joinPageLines(std::move(*lines), isWord);
        if (onlyWhiteSpace(joined)) {
            pages.emplace_back(std::nullopt);
        } else {
            pages.emplace_back(encodeUtf8(joined));
        }
    }
    return pages;
}

}  // namespace platform
