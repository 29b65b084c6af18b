/*
 * Turns the text a PDF page shows into placed glyphs by reading its content stream directly, and
 * hands the page back to the caller whenever it meets something it cannot decode. readPage resets
 * the shared State, rejects pages whose fonts it cannot read, and calls runStream. runStream
 * tokenizes with pdf_lex, collects operands, tracks the text and graphics state, and recurses into
 * form XObjects. show decodes each string through a Font that fontFor builds once per font
 * dictionary and keeps for the reader's life, then keeps every glyph that meets the crop box.
 * After each operator, keepGoing is told how many glyphs that operator showed, and can stop the
 * run.
 */
#include "platform/pdf_content.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/text.h"

namespace platform {
namespace {

// MuPDF reports failures by longjmp: every call that can fail runs in a small wrapper below
// whose frame holds only plain values, so no C++ destructor is ever skipped.

pdf_token lexOne(fz_context* ctx, fz_stream* stream, pdf_lexbuf* buffer) {
    // Any throw, from damaged data or from a stream that refuses further reads, becomes
    // PDF_TOK_ERROR, so runStream handles every lexing failure in one place.
    pdf_token token = PDF_TOK_ERROR;
    fz_var(token);
    fz_try(ctx) { token = pdf_lex(ctx, stream, buffer); }
    fz_catch(ctx) { token = PDF_TOK_ERROR; }
    return token;
}

// Null when the contents cannot be opened; runStream treats that like a lexing error.
fz_stream* openContents(fz_context* ctx, pdf_document* doc, pdf_obj* contents) {
    fz_stream* stream = nullptr;
    fz_var(stream);
    fz_try(ctx) { stream = pdf_open_contents_stream(ctx, doc, contents); }
    fz_catch(ctx) { stream = nullptr; }
    return stream;
}

// Null when the ToUnicode stream cannot be loaded; both font loaders then leave the font unusable.
pdf_cmap* loadCmap(fz_context* ctx, pdf_document* doc, pdf_obj* stream) {
    pdf_cmap* cmap = nullptr;
    fz_var(cmap);
    fz_try(ctx) { cmap = pdf_load_embedded_cmap(ctx, doc, stream); }
    fz_catch(ctx) { cmap = nullptr; }
    return cmap;
}

// Up to `capacity` bytes from the start of a stream; how many, or -1 when it cannot be read.
long readStreamStart(fz_context* ctx, pdf_obj* ref, unsigned char* data, std::size_t capacity) {
    // fz_read may return fewer bytes than `capacity` for a short stream; the stream is dropped in
    // fz_always on both the success and the error path.
    fz_stream* stream = nullptr;
    long got = -1;
    fz_var(stream);
    fz_var(got);
    fz_try(ctx) {
        stream = pdf_open_stream(ctx, ref);
        got = static_cast<long>(fz_read(ctx, stream, data, capacity));
    }
    fz_always(ctx) { fz_drop_stream(ctx, stream); }
    fz_catch(ctx) { got = -1; }
    return got;
}

// The clear-text part of a Type 1 program holds its built-in encoding before the encrypted
// part; 64 KB is far more than any program's clear part.
// Whether optional content is hidden when viewing; an error counts as shown, as the library
// treats it.
bool hiddenWhenViewed(fz_context* ctx, pdf_document* doc, pdf_obj* resources, pdf_obj* ocg) {
    // Uses the same "View" usage as the library's run processor, so both paths agree on what is
    // hidden.
    int hidden = 0;
    fz_var(hidden);
    fz_try(ctx) { hidden = pdf_is_ocg_hidden(ctx, doc, resources, "View", ocg); }
    fz_catch(ctx) { hidden = 0; }
    return hidden != 0;
}

// Caps how much readBuiltin inflates, both when /Length1 is absent and when it is larger.
constexpr std::size_t kType1ClearBytes = 65536;

// Printable ASCII other than the PostScript delimiters; a glyph name ends at the first other byte,
// so in "/A put" the name stops at the space.
bool isNameChar(char c) { return c > ' ' && c < 127 && std::strchr("()<>[]{}/%", c) == nullptr; }

// The encoding a Type 1 program states: "/Encoding StandardEncoding def", or an array filled
// with "dup CODE /NAME put". False when neither is found.
bool type1Encoding(std::string_view clear, std::array<std::string, 256>& names, bool& standard) {
    // Only the first "/Encoding" counts; the offset of 9 skips exactly those nine characters.
    const std::size_t at = clear.find("/Encoding");
    if (at == std::string_view::npos) return false;
    std::string_view rest = clear.substr(at + 9);
    const std::size_t word = rest.find_first_not_of(" \t\r\n");
    if (word != std::string_view::npos && rest.substr(word).starts_with("StandardEncoding")) {
        standard = true;
        return true;
    }
    // The scan for entries ends at "readonly def" or after 32,768 bytes, whichever comes first, so
    // a program without that end marker is still scanned a bounded amount.
    const std::size_t end = rest.find("readonly def");
    rest = rest.substr(0, std::min(end == std::string_view::npos ? rest.size() : end,
                                   std::string_view::size_type{32768}));
    bool any = false;
    // Example: "dup 65 /A put" sets names[65] to "A". At most four digits are read, so "dup 1000"
    // gives 1000, which is over 255 and is skipped.
    for (std::size_t pos = rest.find("dup "); pos != std::string_view::npos;
         pos = rest.find("dup ", pos + 4)) {
        std::size_t i = pos + 4;
        unsigned code = 0;
        std::size_t digits = 0;
        while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9' && digits < 4) {
            code = code * 10 + static_cast<unsigned>(rest[i] - '0');
            ++i;
            ++digits;
        }
        if (digits == 0 || code > 255) continue;
        while (i < rest.size() && rest[i] == ' ') ++i;
        if (i >= rest.size() || rest[i] != '/') continue;
        const std::size_t begin = ++i;
        while (i < rest.size() && isNameChar(rest[i])) ++i;
        // A later entry for the same code replaces an earlier one.
        names[code] = std::string(rest.substr(begin, i - begin));
        any = true;
    }
    // True only when at least one entry was parsed; an /Encoding with nothing recognizable counts
    // as not found.
    return any;
}

// Null for any other name; loadSimpleFont then leaves the font unusable.
const char* const* namedEncoding(const char* name) {
    if (name == nullptr) return nullptr;
    if (std::strcmp(name, "WinAnsiEncoding") == 0) return fz_glyph_name_from_win_ansi;
    if (std::strcmp(name, "MacRomanEncoding") == 0) return fz_glyph_name_from_mac_roman;
    if (std::strcmp(name, "MacExpertEncoding") == 0) return fz_glyph_name_from_mac_expert;
    if (std::strcmp(name, "StandardEncoding") == 0) return fz_glyph_name_from_adobe_standard;
    return nullptr;
}

// Text of a character-map entry: UTF-16 code units, surrogate pairs combined.
std::u32string fromUnits(const int* units, int count) {
    std::u32string text;
    for (int i = 0; i < count; ++i) {
        const int unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            text.push_back(
                static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00)));
            ++i;
        } else if (unit < 0 || unit > 0x10FFFF || (unit >= 0xD800 && unit <= 0xDFFF)) {
            text.push_back(U'\uFFFD');
        } else {
            text.push_back(static_cast<char32_t>(unit));
        }
    }
    return text;
}

// Text whose glyphs the page places out of reading order or on top of each other: letters of
// right-to-left scripts, combining marks and characters nobody mapped. The library's text
// extractor has its own way of putting those together; the page is left to it.
bool isRightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x10800 && c <= 0x10FFF) ||
           (c >= 0x1E800 && c <= 0x1EFFF);
}

// Empty when any character is U+FFFD or right-to-left; show treats empty text as a reason to hand
// the page to the library.
std::u32string plainOnly(std::u32string text) {
    for (const char32_t c : text) {
        if (c == U'\uFFFD' || isRightToLeft(c)) return {};
    }
    return text;
}

// Forms nested deeper than this are skipped, neither read nor handed over.
constexpr int kMaxFormDepth = 16;
// Caps how many CID width assignments loadCidFont makes.
constexpr std::size_t kMaxWidthEntries = std::size_t{1} << 18;
// Operands past this count, and array items past kMaxArrayItems, are dropped without notice.
constexpr std::size_t kMaxOperands = 64;
constexpr std::size_t kMaxArrayItems = 65536;
// A q beyond this many saved states hands the page to the library.
constexpr std::size_t kMaxGstates = 256;

}  // namespace

// One font dictionary as the reader understands it. Text is decoded lazily per code and memoized;
// while `usable` is false, show hands the page to the library.
struct ContentReader::Font {
    // Kept so the destructor can drop the owned ToUnicode map.
    fz_context* ctx = nullptr;
    bool usable = false;
    bool twoBytes = false;
    // Owned; null when the font has no ToUnicode map.
    pdf_cmap* toUnicode = nullptr;

    // Simple fonts: one byte a code.
    std::array<float, 256> widths{};
    std::array<std::string, 256> names;   // from /Encoding, /Differences or the program
    std::array<bool, 256> differences{};  // named by /Differences, over the program's encoding
    pdf_obj* type1Program = nullptr;      // read only when a code needs its encoding
    // readBuiltin runs at most once per font, even when it finds nothing.
    bool builtinRead = false;
    // Marks codes whose text is cached, including empty results, so a code that failed is not
    // looked up again.
    std::array<bool, 256> decoded{};
    std::array<std::u32string, 256> texts;

    // Identity-H fonts: two bytes a code, which is the CID.
    float defaultWidth = 1000;
    // CIDs missing here fall back to defaultWidth.
    std::unordered_map<unsigned, float> cidWidths;
    // Memo of each CID's text, empty results included.
    std::unordered_map<unsigned, std::u32string> cidTexts;

    Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    // The map is dropped through the context that loaded it.
    ~Font() {
        if (toUnicode != nullptr) pdf_drop_cmap(ctx, toUnicode);
    }

    // Simple fonts index by the low byte, so code 0x141 reads widths[0x41].
    [[nodiscard]] float width(unsigned code) const {
        if (!twoBytes) return widths[code & 255];
        const auto found = cidWidths.find(code);
        return found == cidWidths.end() ? defaultWidth : found->second;
    }

    // Empty when the PDF does not say what the code is.
    const std::u32string& text(unsigned code) {
        // Two-byte fonts take text only from ToUnicode.
        if (twoBytes) {
            const auto found = cidTexts.find(code);
            if (found != cidTexts.end()) return found->second;
            return cidTexts.emplace(code, plainOnly(mapped(code))).first->second;
        }
        code &= 255;
        if (!decoded[code]) {
            decoded[code] = true;
            // The order is ToUnicode first, then the glyph name, then the plainOnly filter.
            // Example: code 65 with no ToUnicode entry and names[65] = "A" gives U+0041.
            texts[code] = mapped(code);
            if (texts[code].empty()) texts[code] = named(code);
            texts[code] = plainOnly(std::move(texts[code]));
        }
        return texts[code];
    }

   private:
    // Empty for a code the map lacks; at most eight UTF-16 units are converted.
    std::u32string mapped(unsigned code) const {
        if (toUnicode == nullptr) return {};
        int units[8];
        const int count = pdf_lookup_cmap_full(toUnicode, code, units);
        if (count <= 0) return {};
        return fromUnits(units, std::min(count, 8));
    }

    // The program's built-in encoding is read only on the first code that has no name; a glyph
    // name the library does not know gives empty text.
    std::u32string named(unsigned code) {
        if (names[code].empty() && type1Program != nullptr && !builtinRead) readBuiltin();
        if (names[code].empty()) return {};
        const int unicode = fz_unicode_from_glyph_name(names[code].c_str());
        if (unicode <= 0) return {};
        return fromUnits(&unicode, 1);
    }

    // Fills only codes that still have no name and were not set by /Differences. With
    // "StandardEncoding", the standard table is used instead of parsed entries.
    void readBuiltin() {
        builtinRead = true;
        // The clear part is /Length1 bytes long; inflating only those is most of the saving.
        const int stated = pdf_dict_get_int(ctx, type1Program, PDF_NAME(Length1));
        // Example: /Length1 2000 reads 2,000 bytes; an absent or zero /Length1, or one of 100,000,
        // reads 65,536.
        const std::size_t want = stated > 0
                                     ? std::min(static_cast<std::size_t>(stated), kType1ClearBytes)
                                     : kType1ClearBytes;
        std::string clear(want, '\0');
        const long got = readStreamStart(
            ctx, type1Program, reinterpret_cast<unsigned char*>(clear.data()), clear.size());
        // When nothing is read, the names stay empty and those codes later send the page to the
        // library.
        if (got <= 0) return;
        clear.resize(static_cast<std::size_t>(got));
        std::array<std::string, 256> builtin;
        bool standard = false;
        if (!type1Encoding(clear, builtin, standard)) return;
        for (unsigned c = 0; c < 256; ++c) {
            if (!names[c].empty() || differences[c]) continue;
            if (standard) {
                const char* name = fz_glyph_name_from_adobe_standard[c];
                if (name != nullptr) names[c] = name;
            } else {
                names[c] = builtin[c];
            }
        }
    }
};

// Per-page state shared by every level of runStream. The text matrices live outside Gstate: BT
// resets them, and Do saves and restores them around a form.
struct ContentReader::State {
    struct Gstate {
        fz_matrix ctm = fz_identity;
        Font* font = nullptr;
        float size = 0;
        float charSpace = 0;
        float wordSpace = 0;
        float scale = 1;
        float leading = 0;
        float rise = 0;
    };
    // runStream pushes one entry per stream level and never lets Q pop below it.
    std::vector<Gstate> stack;
    fz_matrix tm = fz_identity;
    fz_matrix tlm = fz_identity;
    fz_rect box{};
    // Points at readPage's output vector and is used only while that call runs.
    std::vector<PlacedGlyph>* out = nullptr;
    // Counts every decoded glyph, including those dropped outside the box; keepGoing is fed the
    // difference per operator.
    std::size_t shown = 0;
    // Once set, runStream ends after the current operator and returns kNeedsLibrary through every
    // form level.
    bool needsLibrary = false;
    // The resources of the stream being read; runStream swaps in a form's resources and restores
    // the outer ones on return.
    pdf_obj* resources = nullptr;

    // Requires a non-empty stack; runStream pushes an entry before reading any operator.
    Gstate& g() { return stack.back(); }
};

// State is allocated once and reset by each readPage, so a single reader can serve every page of a
// document.
ContentReader::ContentReader(fz_context* ctx, pdf_document* doc, KeepGoing keepGoing)
    : ctx_(ctx), doc_(doc), keepGoing_(keepGoing), state_(std::make_unique<State>()) {}

// Defined here, where Font and State are complete types, so the owned pointers can destroy them.
ContentReader::~ContentReader() = default;

namespace {

// The font of a dictionary as far as the PDF itself describes it; `usable` stays false for a
// font whose text or widths only its program knows.
void loadSimpleFont(fz_context* ctx, pdf_document* doc, pdf_obj* dict, ContentReader::Font& font) {
    // Without a /Widths array the font is left unusable: its widths would come only from its
    // program.
    pdf_obj* widths = pdf_dict_get(ctx, dict, PDF_NAME(Widths));
    if (!pdf_is_array(ctx, widths)) return;
    pdf_obj* descriptor = pdf_dict_get(ctx, dict, PDF_NAME(FontDescriptor));
    // Every code starts at /MissingWidth, and /Widths overrides codes from /FirstChar on. With
    // FirstChar 32 and three entries, codes 32 to 34 are set; codes outside 0..255 are ignored.
    const float missing = pdf_dict_get_real(ctx, descriptor, PDF_NAME(MissingWidth));
    font.widths.fill(missing);
    const int first = pdf_dict_get_int(ctx, dict, PDF_NAME(FirstChar));
    const int count = pdf_array_len(ctx, widths);
    for (int i = 0; i < count; ++i) {
        const int code = first + i;
        if (code >= 0 && code < 256) font.widths[code] = pdf_array_get_real(ctx, widths, i);
    }

    // A ToUnicode map that fails to load leaves the font unusable; an absent one leaves text to
    // the glyph names.
    pdf_obj* toUnicode = pdf_dict_get(ctx, dict, PDF_NAME(ToUnicode));
    if (pdf_is_stream(ctx, toUnicode)) {
        font.toUnicode = loadCmap(ctx, doc, toUnicode);
        if (font.toUnicode == nullptr) return;
    }

    // Value 4 is the descriptor's Symbolic flag.
    const int flags = pdf_dict_get_int(ctx, descriptor, PDF_NAME(Flags));
    const bool symbolic = (flags & 4) != 0;
    pdf_obj* program = pdf_dict_get(ctx, descriptor, PDF_NAME(FontFile));
    const bool embedded = program != nullptr ||
                          pdf_dict_get(ctx, descriptor, PDF_NAME(FontFile2)) != nullptr ||
                          pdf_dict_get(ctx, descriptor, PDF_NAME(FontFile3)) != nullptr;
    pdf_obj* encoding = pdf_dict_get(ctx, dict, PDF_NAME(Encoding));
    const char* const* base = nullptr;
    pdf_obj* differences = nullptr;
    // A named encoding or /BaseEncoding other than the four known ones leaves the font unusable.
    if (pdf_is_name(ctx, encoding)) {
        base = namedEncoding(pdf_to_name(ctx, encoding));
        if (base == nullptr) return;
    } else if (pdf_is_dict(ctx, encoding)) {
        pdf_obj* baseName = pdf_dict_get(ctx, encoding, PDF_NAME(BaseEncoding));
        if (pdf_is_name(ctx, baseName)) {
            base = namedEncoding(pdf_to_name(ctx, baseName));
            if (base == nullptr) return;
        }
        differences = pdf_dict_get(ctx, encoding, PDF_NAME(Differences));
    }
    // With no stated base, a font that is neither embedded nor symbolic falls back to
    // StandardEncoding. A font with a /FontFile stream instead keeps that program for readBuiltin;
    // any other font gets names only from /Differences.
    if (base == nullptr && !embedded && !symbolic) base = fz_glyph_name_from_adobe_standard;
    if (base != nullptr) {
        for (int c = 0; c < 256; ++c) {
            if (base[c] != nullptr) font.names[c] = base[c];
        }
    } else if (pdf_is_stream(ctx, program)) {
        font.type1Program = program;
    }
    // An integer sets the next code, and each name takes that code and advances it: [65 /A /B 97
    // /a] names 65 "A", 66 "B" and 97 "a".
    if (pdf_is_array(ctx, differences)) {
        int code = 0;
        const int length = pdf_array_len(ctx, differences);
        for (int i = 0; i < length; ++i) {
            pdf_obj* item = pdf_array_get(ctx, differences, i);
            if (pdf_is_int(ctx, item)) {
                code = pdf_to_int(ctx, item);
            } else if (pdf_is_name(ctx, item)) {
                if (code >= 0 && code < 256) {
                    font.names[code] = pdf_to_name(ctx, item);
                    font.differences[code] = true;
                }
                ++code;
            }
        }
    }
    // Usable even when some names are empty; show catches each code that decodes to nothing.
    font.usable = true;
}

// A CID font shown through Identity-H: two-byte codes that are the CIDs; its text comes only
// from /ToUnicode.
void loadCidFont(fz_context* ctx, pdf_document* doc, pdf_obj* dict, ContentReader::Font& font) {
    // Only Identity-H fonts with a ToUnicode stream and a descendant dictionary are read; any
    // other Type0 font stays unusable.
    pdf_obj* encoding = pdf_dict_get(ctx, dict, PDF_NAME(Encoding));
    if (!pdf_name_eq(ctx, encoding, PDF_NAME(Identity_H))) return;
    pdf_obj* toUnicode = pdf_dict_get(ctx, dict, PDF_NAME(ToUnicode));
    if (!pdf_is_stream(ctx, toUnicode)) return;
    pdf_obj* descendant = pdf_array_get(ctx, pdf_dict_get(ctx, dict, PDF_NAME(DescendantFonts)), 0);
    if (!pdf_is_dict(ctx, descendant)) return;
    font.twoBytes = true;
    pdf_obj* defaultWidth = pdf_dict_get(ctx, descendant, PDF_NAME(DW));
    if (pdf_is_number(ctx, defaultWidth)) font.defaultWidth = pdf_to_real(ctx, defaultWidth);
    pdf_obj* widths = pdf_dict_get(ctx, descendant, PDF_NAME(W));
    const int length = pdf_array_len(ctx, widths);
    // A crafted /W can repeat the whole code range many times over; a real one names each of
    // at most 65,536 CIDs about once.
    std::size_t entries = 0;
    // /W comes in two forms: "first [w1 w2 ...]" and "first last w". [1 [500 600] 10 12 250] sets
    // CID 1 to 500, CID 2 to 600, and CIDs 10 to 12 to 250. The cap is checked before each group,
    // so one group can pass it by at most 65,536 entries.
    for (int i = 0; i + 1 < length && entries < kMaxWidthEntries;) {
        const int first = pdf_array_get_int(ctx, widths, i);
        pdf_obj* next = pdf_array_get(ctx, widths, i + 1);
        if (pdf_is_array(ctx, next)) {
            const int count = pdf_array_len(ctx, next);
            for (int k = 0; k < count && first + k <= 0xFFFF; ++k, ++entries) {
                font.cidWidths[static_cast<unsigned>(first + k)] = pdf_array_get_real(ctx, next, k);
            }
            i += 2;
        } else {
            // A range needs three items; an incomplete group at the end ends the parse.
            if (i + 2 >= length) break;
            // The range is clamped to 0..0xFFFF, so a negative first CID starts at 0.
            const int last = std::min(pdf_to_int(ctx, next), 0xFFFF);
            const float width = pdf_array_get_real(ctx, widths, i + 2);
            for (int cid = std::max(first, 0); cid <= last; ++cid, ++entries) {
                font.cidWidths[static_cast<unsigned>(cid)] = width;
            }
            i += 3;
        }
    }
    font.toUnicode = loadCmap(ctx, doc, toUnicode);
    font.usable = font.toUnicode != nullptr;
}

}  // namespace

// Cached by dictionary pointer, unusable fonts included, so a font that failed is not loaded again
// on every Tf. Subtypes other than those tested stay unusable.
ContentReader::Font* ContentReader::fontFor(pdf_obj* dict) {
    const auto found = fonts_.find(dict);
    if (found != fonts_.end()) return found->second.get();
    auto font = std::make_unique<Font>();
    font->ctx = ctx_;
    pdf_obj* subtype = pdf_dict_get(ctx_, dict, PDF_NAME(Subtype));
    if (pdf_name_eq(ctx_, subtype, PDF_NAME(Type1)) ||
        pdf_name_eq(ctx_, subtype, PDF_NAME(MMType1)) ||
        pdf_name_eq(ctx_, subtype, PDF_NAME(TrueType))) {
        loadSimpleFont(ctx_, doc_, dict, *font);
    } else if (pdf_name_eq(ctx_, subtype, PDF_NAME(Type0))) {
        loadCidFont(ctx_, doc_, dict, *font);
    }
    Font* kept = font.get();
    fonts_.emplace(dict, std::move(font));
    return kept;
}

// A TJ number is in thousandths of text space, and a positive one moves back. Size 10, scale 1 and
// amount 250 shift the matrix by -2.5.
void ContentReader::kern(float amount) {
    State::Gstate& g = state_->g();
    state_->tm = fz_pre_translate(state_->tm, -amount / 1000 * g.size * g.scale, 0);
}

// Returns false and sets needsLibrary when the font is unusable or a code has no text. Glyphs
// placed earlier in the string stay in `out`, but the caller drops the whole page's glyphs once it
// is handed over.
bool ContentReader::show(const char* bytes, std::size_t length) {
    State& s = *state_;
    State::Gstate& g = s.g();
    Font* font = g.font;
    if (font == nullptr || !font->usable) {
        s.needsLibrary = true;
        return false;
    }
    // Font size times horizontal scale on x, font size on y, and rise as a vertical offset.
    const fz_matrix size{g.size * g.scale, 0, 0, g.size, 0, g.rise};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes);
    // A trailing odd byte of a two-byte string is ignored.
    const std::size_t step = font->twoBytes ? 2 : 1;
    for (std::size_t at = 0; at + step <= length; at += step) {
        // Big-endian, so the bytes 0x01 0x23 give code 0x0123.
        const unsigned code = font->twoBytes ? (unsigned{data[at]} << 8 | data[at + 1]) : data[at];
        const std::u32string& text = font->text(code);
        if (text.empty()) {
            s.needsLibrary = true;
            return false;
        }
        const float width = font->width(code) / 1000;
        const fz_matrix trm = fz_concat(fz_concat(size, s.tm), g.ctm);
        const fz_point along = fz_transform_vector(fz_point{1, 0}, trm);
        // The length of one text-space unit along the baseline in device space. At size 12 with
        // identity matrices it is 12 and the direction is (1, 0); a width of 500 then gives an
        // advance of 0.5 × 12 = 6.
        const float length2 = std::sqrt(along.x * along.x + along.y * along.y);
        PlacedGlyph glyph;
        glyph.x = trm.e;
        glyph.y = trm.f;
        if (length2 > 0) {
            glyph.dirX = along.x / length2;
            glyph.dirY = along.y / length2;
        }
        glyph.size = fz_matrix_expansion(trm);
        glyph.advance = width * length2;
        // Wholly outside the crop box: the glyph's box, from its pen along its advance and
        // from a little below the baseline to a font size above it, meets the box nowhere.
        const float upX = glyph.dirY;
        // Perpendicular to the baseline: for a baseline along +x, "up" is -y, toward the top in
        // the page's device space.
        const float upY = -glyph.dirX;
        const float endX = glyph.x + glyph.advance * glyph.dirX;
        const float endY = glyph.y + glyph.advance * glyph.dirY;
        const float top = glyph.size;
        const float bottom = -0.25F * glyph.size;
        const float xs[4] = {glyph.x + upX * top, glyph.x + upX * bottom, endX + upX * top,
                             endX + upX * bottom};
        const float ys[4] = {glyph.y + upY * top, glyph.y + upY * bottom, endY + upY * top,
                             endY + upY * bottom};
        const float minX = *std::min_element(xs, xs + 4);
        const float maxX = *std::max_element(xs, xs + 4);
        const float minY = *std::min_element(ys, ys + 4);
        const float maxY = *std::max_element(ys, ys + 4);
        // Overlap of the glyph's bounding box with the crop box; glyphs that touch the box edge
        // count as inside.
        if (maxX >= s.box.x0 && minX <= s.box.x1 && maxY >= s.box.y0 && minY <= s.box.y1) {
            glyph.text = text;
            s.out->push_back(std::move(glyph));
        }
        // Counted even when the glyph was dropped, since keepGoing bounds work rather than output.
        ++s.shown;
        // The advance is (w × size + Tc + Tw) × Tz, with Tw applied only to the one-byte code 32.
        // Width 0.5, size 12, Tc 1, Tw 2 and scale 1 give 9.
        float advance = width * g.size + g.charSpace;
        if (step == 1 && code == 32) advance += g.wordSpace;
        s.tm = fz_pre_translate(s.tm, advance * g.scale, 0);
    }
    return true;
}

namespace {

// kOther fills an operand slot for tokens the reader does not use, so later operands keep their
// positions.
enum class Kind { kNumber, kName, kString, kArray, kOther };

// Only one level of array is kept in `items`.
struct Operand {
    Kind kind = Kind::kOther;
    float number = 0;
    std::string text;  // a name or the bytes of a string
    std::vector<Operand> items;
};

// Compares the keyword text the lexer left in its scratch buffer.
bool isKeyword(const pdf_lexbuf& buffer, const char* word) {
    return std::strcmp(buffer.scratch, word) == 0;
}

}  // namespace

// Reads one stream: the page's contents at depth 0, or a form when called from Do. Returns kRead
// when the stream ends normally, kStopped when the budget ends it, and kNeedsLibrary when the page
// must go to the library.
ContentReader::Outcome ContentReader::runStream(pdf_obj* resources, pdf_obj* contents,
                                                fz_matrix ctm, int depth) {
    State& s = *state_;
    fz_stream* stream = openContents(ctx_, doc_, contents);
    // keepGoing_(0) asks the budget: if it still allows work, the library gets the page; otherwise
    // reading stops.
    if (stream == nullptr) return keepGoing_(0) ? Outcome::kNeedsLibrary : Outcome::kStopped;
    pdf_lexbuf buffer;
    pdf_lexbuf_init(ctx_, &buffer, PDF_LEXBUF_SMALL);
    pdf_obj* const outerResources = s.resources;
    s.resources = resources;
    const std::size_t baseDepth = s.stack.size();
    // A form starts from the caller's current state, while the page starts from defaults. In both
    // cases the CTM is replaced by the one passed in, which for a form already includes the
    // caller's.
    s.stack.push_back(s.stack.empty() ? State::Gstate{} : s.g());
    s.g().ctm = ctm;

    std::vector<Operand> operands;
    Operand* array = nullptr;  // the array being read, for TJ
    // Inline dictionaries, such as a BDC property list, are skipped to their matching close and
    // leave one kOther operand.
    int dictDepth = 0;
    Outcome outcome = Outcome::kRead;
    // A missing or non-number operand reads as 0; "Tz" with no operand gives a scale of 0.
    auto number = [&](std::size_t index) {
        return index < operands.size() && operands[index].kind == Kind::kNumber
                   ? operands[index].number
                   : 0.0F;
    };
    while (outcome == Outcome::kRead) {
        const pdf_token token = lexOne(ctx_, stream, &buffer);
        if (token == PDF_TOK_EOF) break;
        if (token == PDF_TOK_ERROR) {
            // Spent budget or a damaged stream; the library knows how to read on past damage.
            outcome = keepGoing_(0) ? Outcome::kNeedsLibrary : Outcome::kStopped;
            break;
        }
        if (dictDepth > 0) {
            if (token == PDF_TOK_OPEN_DICT) ++dictDepth;
            if (token == PDF_TOK_CLOSE_DICT) --dictDepth;
            continue;
        }
        Operand value;
        switch (token) {
            case PDF_TOK_INT:
                value.kind = Kind::kNumber;
                value.number = static_cast<float>(buffer.i);
                break;
            case PDF_TOK_REAL:
                value.kind = Kind::kNumber;
                value.number = buffer.f;
                break;
            case PDF_TOK_NAME:
                value.kind = Kind::kName;
                value.text.assign(buffer.scratch, buffer.len);
                break;
            case PDF_TOK_STRING:
                value.kind = Kind::kString;
                value.text.assign(buffer.scratch, buffer.len);
                break;
            // An opening bracket inside an array adds nothing, and the first closing bracket ends
            // the array.
            case PDF_TOK_OPEN_ARRAY:
                if (array == nullptr) {
                    operands.emplace_back();
                    operands.back().kind = Kind::kArray;
                    array = &operands.back();
                }
                continue;
            case PDF_TOK_CLOSE_ARRAY:
                array = nullptr;
                continue;
            case PDF_TOK_OPEN_DICT:
                dictDepth = 1;
                operands.emplace_back();
                continue;
            case PDF_TOK_KEYWORD:
                break;
            default:
                // Any other token takes a kOther slot.
                operands.emplace_back();
                continue;
        }
        if (token != PDF_TOK_KEYWORD) {
            if (array != nullptr) {
                if (array->items.size() < kMaxArrayItems) array->items.push_back(std::move(value));
            } else if (operands.size() < kMaxOperands) {
                operands.push_back(std::move(value));
            }
            continue;
        }
        // A keyword ends any array still open.
        array = nullptr;
        // The shown count before this operator, so keepGoing gets only the glyphs this operator
        // produced.
        std::size_t before = s.shown;
        State::Gstate& g = s.g();
        const char* op = buffer.scratch;
        // Text operators with two-letter names beginning with T are dispatched on their second
        // letter.
        if (op[0] == 'T' && op[1] != '\0' && op[2] == '\0') {
            switch (op[1]) {
                case 'f': {
                    g.font = nullptr;
                    // The size is set even when the font is not found; a null font makes the next
                    // show hand the page over.
                    g.size = number(1);
                    if (!operands.empty() && operands[0].kind == Kind::kName) {
                        pdf_obj* fonts = pdf_dict_get(ctx_, s.resources, PDF_NAME(Font));
                        pdf_obj* dict = pdf_dict_gets(ctx_, fonts, operands[0].text.c_str());
                        if (pdf_is_dict(ctx_, dict)) g.font = fontFor(dict);
                    }
                    break;
                }
                case 'c':
                    g.charSpace = number(0);
                    break;
                case 'w':
                    g.wordSpace = number(0);
                    break;
                case 'z':
                    // Tz is a percentage: 100 gives a factor of 1.
                    g.scale = number(0) / 100;
                    break;
                case 'L':
                    g.leading = number(0);
                    break;
                case 's':
                    g.rise = number(0);
                    break;
                case 'd':
                    // Td moves the line start within its own space, and the text matrix follows
                    // it.
                    s.tlm = fz_pre_translate(s.tlm, number(0), number(1));
                    s.tm = s.tlm;
                    break;
                case 'D':
                    // TD also sets the leading to the negated vertical offset.
                    g.leading = -number(1);
                    s.tlm = fz_pre_translate(s.tlm, number(0), number(1));
                    s.tm = s.tlm;
                    break;
                case 'm':
                    s.tlm =
                        fz_matrix{number(0), number(1), number(2), number(3), number(4), number(5)};
                    s.tm = s.tlm;
                    break;
                case '*':
                    s.tlm = fz_pre_translate(s.tlm, 0, -g.leading);
                    s.tm = s.tlm;
                    break;
                case 'j':
                    // Tj shows the last operand when it is a string.
                    if (!operands.empty() && operands.back().kind == Kind::kString) {
                        const std::string& bytes = operands.back().text;
                        show(bytes.data(), bytes.size());
                    }
                    break;
                case 'J':
                    if (!operands.empty() && operands.back().kind == Kind::kArray) {
                        for (const Operand& item : operands.back().items) {
                            if (item.kind == Kind::kString) {
                                // TJ stops at the first string that fails; show has already
                                // flagged the page for the library.
                                if (!show(item.text.data(), item.text.size())) break;
                            } else if (item.kind == Kind::kNumber) {
                                kern(item.number);
                            }
                        }
                    }
                    break;
                default:
                    break;
            }
        } else if (isKeyword(buffer, "'") || isKeyword(buffer, "\"")) {
            // The " operator first sets word and character spacing from its first two operands;
            // both quote operators then move to the next line and show.
            if (op[0] == '"') {
                g.wordSpace = number(0);
                g.charSpace = number(1);
            }
            s.tlm = fz_pre_translate(s.tlm, 0, -g.leading);
            s.tm = s.tlm;
            if (!operands.empty() && operands.back().kind == Kind::kString) {
                const std::string& bytes = operands.back().text;
                show(bytes.data(), bytes.size());
            }
        } else if (isKeyword(buffer, "BT")) {
            // BT resets both text matrices; nothing else about the text state changes.
            s.tm = fz_identity;
            s.tlm = fz_identity;
        } else if (isKeyword(buffer, "q")) {
            if (s.stack.size() < kMaxGstates) {
                s.stack.push_back(g);
            } else {
                s.needsLibrary = true;
            }
        } else if (isKeyword(buffer, "Q")) {
            // Q never pops this stream's own entry, so an unmatched Q is ignored.
            if (s.stack.size() > baseDepth + 1) s.stack.pop_back();
        } else if (isKeyword(buffer, "cm")) {
            const fz_matrix m{number(0), number(1), number(2), number(3), number(4), number(5)};
            // The new matrix is applied before the current CTM.
            g.ctm = fz_concat(m, g.ctm);
        } else if (isKeyword(buffer, "Do")) {
            // Only form XObjects are followed; images and other kinds are ignored.
            if (!operands.empty() && operands[0].kind == Kind::kName) {
                pdf_obj* xobjects = pdf_dict_get(ctx_, s.resources, PDF_NAME(XObject));
                pdf_obj* form = pdf_dict_gets(ctx_, xobjects, operands[0].text.c_str());
                if (pdf_name_eq(ctx_, pdf_dict_get(ctx_, form, PDF_NAME(Subtype)),
                                PDF_NAME(Form))) {
                    pdf_obj* oc = pdf_dict_get(ctx_, form, PDF_NAME(OC));
                    // A form is skipped when it is hidden, nested too deep, or already being run
                    // further up (pdf_mark_obj returns nonzero for an object that is already
                    // marked).
                    if (oc != nullptr && hiddenWhenViewed(ctx_, doc_, s.resources, oc)) {
                        // Not shown.
                    } else if (depth < kMaxFormDepth && pdf_mark_obj(ctx_, form) == 0) {
                        pdf_obj* formResources = pdf_xobject_resources(ctx_, form);
                        // The form's /Matrix applies before the caller's CTM.
                        const fz_matrix formCtm = fz_concat(pdf_xobject_matrix(ctx_, form), g.ctm);
                        // A form's own BT and Td change the text matrices; the caller's text
                        // continues from where it stood before Do.
                        const fz_matrix savedTm = s.tm;
                        const fz_matrix savedTlm = s.tlm;
                        const Outcome inner =
                            runStream(formResources != nullptr ? formResources : s.resources, form,
                                      formCtm, depth + 1);
                        // Unmarked after the run, so the same form can be drawn again later on the
                        // page.
                        pdf_unmark_obj(ctx_, form);
                        before = s.shown;  // the form's operators counted its glyphs
                        s.tm = savedTm;
                        s.tlm = savedTlm;
                        // A stop or a handover inside the form ends the caller's stream too.
                        if (inner != Outcome::kRead) outcome = inner;
                    }
                }
            }
        } else if (isKeyword(buffer, "BI") || isKeyword(buffer, "ID")) {
            // The image data that follows is not made of tokens.
            s.needsLibrary = true;
        } else if (isKeyword(buffer, "BDC")) {
            // Hidden optional content is left to the library, which skips it to its end.
            if (!operands.empty() && operands[0].kind == Kind::kName && operands[0].text == "OC") {
                pdf_obj* ocg = nullptr;
                if (operands.size() > 1 && operands[1].kind == Kind::kName) {
                    ocg = pdf_dict_gets(ctx_, pdf_dict_get(ctx_, s.resources, PDF_NAME(Properties)),
                                        operands[1].text.c_str());
                }
                // Marked content tied to a missing or hidden group goes to the library.
                if (ocg == nullptr || hiddenWhenViewed(ctx_, doc_, s.resources, ocg)) {
                    s.needsLibrary = true;
                }
            }
        } else if (isKeyword(buffer, "gs")) {
            if (!operands.empty() && operands[0].kind == Kind::kName) {
                pdf_obj* states = pdf_dict_get(ctx_, s.resources, PDF_NAME(ExtGState));
                pdf_obj* state = pdf_dict_gets(ctx_, states, operands[0].text.c_str());
                // A graphics state that sets a font changes the font outside Tf, so the page goes
                // to the library.
                if (pdf_dict_get(ctx_, state, PDF_NAME(Font)) != nullptr) s.needsLibrary = true;
            }
        } else if (isKeyword(buffer, "d0") || isKeyword(buffer, "d1")) {
            // d0 and d1 only appear in glyph procedures, which the reader does not follow.
            s.needsLibrary = true;
        }
        // Operands are cleared after every operator, whether or not it was understood.
        operands.clear();
        if (s.needsLibrary) {
            outcome = Outcome::kNeedsLibrary;
        } else if (outcome == Outcome::kRead && !keepGoing_(s.shown - before)) {
            outcome = Outcome::kStopped;
        }
    }
    // Drops this stream's entry together with any q it left unmatched, so the caller's stack is as
    // it was on entry.
    s.stack.resize(baseDepth);
    s.resources = outerResources;
    pdf_lexbuf_fin(ctx_, &buffer);
    fz_drop_stream(ctx_, stream);
    return outcome;
}

// Resets the state for a new page; the cached fonts stay. Fills `out` with the page's glyphs and
// returns how the read ended.
ContentReader::Outcome ContentReader::readPage(pdf_obj* page, fz_matrix ctm, fz_rect box,
                                               std::vector<PlacedGlyph>& out) {
    State& s = *state_;
    s.stack.clear();
    s.tm = fz_identity;
    s.tlm = fz_identity;
    s.box = box;
    s.out = &out;
    s.shown = 0;
    s.needsLibrary = false;
    s.resources = nullptr;
    pdf_obj* resources = pdf_dict_get_inheritable(ctx_, page, PDF_NAME(Resources));
    pdf_obj* contents = pdf_dict_get(ctx_, page, PDF_NAME(Contents));
    // A page that lists a font the reader surely cannot decode goes to the library before any
    // of its content is read: the reader's work until it met that font would be thrown away,
    // and on a page of drawings that is most of the page.
    pdf_obj* fonts = pdf_dict_get(ctx_, resources, PDF_NAME(Font));
    const int count = pdf_dict_len(ctx_, fonts);
    for (int i = 0; i < count; ++i) {
        pdf_obj* font = pdf_dict_get_val(ctx_, fonts, i);
        pdf_obj* subtype = pdf_dict_get(ctx_, font, PDF_NAME(Subtype));
        // A Type3 font, or a Type1 or TrueType font without /Widths, can only be read by the
        // library.
        if (pdf_name_eq(ctx_, subtype, PDF_NAME(Type3)) ||
            ((pdf_name_eq(ctx_, subtype, PDF_NAME(Type1)) ||
              pdf_name_eq(ctx_, subtype, PDF_NAME(TrueType))) &&
             !pdf_is_array(ctx_, pdf_dict_get(ctx_, font, PDF_NAME(Widths))))) {
            return Outcome::kNeedsLibrary;
        }
    }
    // A page without contents has no text: kRead, with `out` empty.
    if (contents == nullptr) return Outcome::kRead;
    return runStream(resources, contents, ctm, 0);
}

}  // namespace platform
