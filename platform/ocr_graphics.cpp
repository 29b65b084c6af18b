#include "platform/ocr_graphics.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace platform::ocr_graphics {
namespace {

[[nodiscard]] PixelBox clipped(const PixelBox& box, const GreyImage& image) {
    return PixelBox{std::clamp(box.left, 0, image.width), std::clamp(box.top, 0, image.height),
                    std::clamp(box.right, 0, image.width), std::clamp(box.bottom, 0, image.height)};
}

[[nodiscard]] std::uint8_t greyAt(const GreyImage& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)];
}

// The ground of a box: the median grey of the pixels just outside it (or on its edge where it
// meets the image's edge).
[[nodiscard]] int groundAround(const GreyImage& image, const PixelBox& box) {
    const PixelBox ring =
        clipped(PixelBox{box.left - 2, box.top - 2, box.right + 2, box.bottom + 2}, image);
    std::vector<std::uint8_t> values;
    for (int x = ring.left; x < ring.right; ++x) {
        values.push_back(greyAt(image, x, ring.top));
        values.push_back(greyAt(image, x, ring.bottom - 1));
    }
    for (int y = ring.top; y < ring.bottom; ++y) {
        values.push_back(greyAt(image, ring.left, y));
        values.push_back(greyAt(image, ring.right - 1, y));
    }
    if (values.empty()) {
        return 255;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

struct WordInk {
    std::optional<PixelBox> box;  // union of the marks
    int inkLevel = 255;
    int pixels = 0;
    int solidPixels = 0;  // in marks that are solid and large enough to matter
};

[[nodiscard]] WordInk measure(const GreyImage& image, const PixelBox& box, int lineHeight) {
    WordInk ink;
    for (const InkMark& mark : inkMarks(image, box)) {
        const int side = std::min(mark.box.right - mark.box.left, mark.box.bottom - mark.box.top);
        // Specks of anti-aliasing and noise say nothing about the word.
        if (mark.pixels < 4) {
            continue;
        }
        ink.box = ink.box ? PixelBox{std::min(ink.box->left, mark.box.left),
                                     std::min(ink.box->top, mark.box.top),
                                     std::max(ink.box->right, mark.box.right),
                                     std::max(ink.box->bottom, mark.box.bottom)}
                          : mark.box;
        ink.inkLevel = ink.pixels == 0 ? mark.inkLevel : (mark.inkLevel + ink.inkLevel) / 2;
        ink.pixels += mark.pixels;
        if (side >= kSolidMinShareOfLine * lineHeight && side > 0) {
            const double share = static_cast<double>(mark.thickness) / side;
            if (share >= kSolidThickness) {
                ink.solidPixels += mark.pixels;
            }
        }
    }
    return ink;
}

[[nodiscard]] int heightOf(const PixelBox& box) { return box.bottom - box.top; }

// Marks in `drop` the pieces of `line` (its words not dropped yet, split at gaps wider than
// `wideGap`) that hold two words or more, none longer than two symbols and one of them without a
// letter or digit, read with a mean confidence below kMinShortRowConfidence: a toolbar's icon
// buttons side by side. Short words of text ("pt 19" in a calendar's header, "41 KB") are
// letters and digits.
void dropIconRows(const ocr_layout::EngineLine& line, double wideGap, std::vector<bool>& drop) {
    std::vector<std::size_t> piece;
    const auto finish = [&] {
        if (piece.size() >= 2) {
            double confidence = 0.0;
            bool allShort = true;
            bool symbolWord = false;
            for (const std::size_t i : piece) {
                const std::string& text = line.words[i].text;
                confidence += line.words[i].confidence;
                allShort = allShort && symbolCount(text) <= 2;
                symbolWord = symbolWord || !ocr_layout::hasLetterOrDigit(text);
            }
            if (allShort && symbolWord &&
                confidence < kMinShortRowConfidence * static_cast<double>(piece.size())) {
                for (const std::size_t i : piece) {
                    drop[i] = true;
                }
            }
        }
        piece.clear();
    };
    for (std::size_t i = 0; i < line.words.size(); ++i) {
        if (drop[i]) {
            continue;
        }
        if (!piece.empty() &&
            line.words[i].box.left - line.words[piece.back()].box.right > wideGap) {
            finish();
        }
        piece.push_back(i);
    }
    finish();
}

// Whether UTF-8 `text` holds a letter or a digit of any script. "®", "©", "°" and "«" are what
// the engine makes of round icons, and are symbols.
[[nodiscard]] bool holdsLetter(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t c = nextScalar(text, offset);
        if (isLetter(c) || isNumber(c)) {
            return true;
        }
    }
    return false;
}

// Whether word `i` of `line` is an icon among text by its box alone: one or two symbols
// without a letter or digit, read below kMaxIconMarkConfidence, whose top stands above the
// text beside it, and either at least as tall as that text and as wide as tall (a favicon
// between two tabs, "&" or "()"; an icon before a title, "@®"), or far taller than that text
// (the bar beside a menu bar's logo).
[[nodiscard]] bool isIconMark(const ocr_layout::EngineLine& line, std::size_t i) {
    const ocr_layout::Word& word = line.words[i];
    if (word.confidence >= kMaxIconMarkConfidence || symbolCount(word.text) > 2 ||
        holdsLetter(word.text)) {
        return false;
    }
    // The text beside it: the next word with a letter, else the one before.
    const ocr_layout::Word* text = nullptr;
    for (std::size_t k = i + 1; k < line.words.size() && text == nullptr; ++k) {
        if (holdsLetter(line.words[k].text)) {
            text = &line.words[k];
        }
    }
    for (std::size_t k = i; k > 0 && text == nullptr; --k) {
        if (holdsLetter(line.words[k - 1].text)) {
            text = &line.words[k - 1];
        }
    }
    if (text == nullptr) {
        return false;
    }
    const int height = word.box.bottom - word.box.top;
    const int width = word.box.right - word.box.left;
    const int textHeight = text->box.bottom - text->box.top;
    if (height <= 0 || textHeight <= 0) {
        return false;
    }
    // It stands above the text's capitals: quotes and brackets of code reach just as high.
    if (text->box.top - word.box.top < kIconMarkRise * textHeight) {
        return false;
    }
    const bool square = width >= kIconMarkMinWidth * height;
    return (square && height >= textHeight) || height >= kIconMarkTallerThanText * textHeight;
}

// Whether `word`, one or two ASCII letters before `next`, is a picture of letters (a document's
// or a site's icon, "B"): it rises above the capitals or ascenders of `next` by
// kLetterIconRise of its height and reaches down to its bottom, which no letter of the same
// type does. Accented capitals ("À") do rise, and are not ASCII.
[[nodiscard]] bool isLetterIcon(const ocr_layout::Word& word, const ocr_layout::Word& next) {
    if (!std::all_of(word.text.begin(), word.text.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; })) {
        return false;
    }
    // Only against capitals or ascenders is the top of `next` the top of its type.
    if (std::none_of(next.text.begin(), next.text.end(), [](char c) {
            return std::isupper(static_cast<unsigned char>(c)) != 0 ||
                   std::string_view("bdfhklt").find(c) != std::string_view::npos;
        })) {
        return false;
    }
    const int nextHeight = next.box.bottom - next.box.top;
    return nextHeight > 0 && next.box.top - word.box.top >= kLetterIconRise * nextHeight &&
           next.box.bottom - word.box.bottom <= kLetterIconRise * nextHeight / 2;
}

// Whether word `i` of `line` is a search field's magnifying glass, which the engine reads as a
// capital Q before the field's placeholder ("Q Buscar") or the menu bar's clock: it opens a
// piece of the line and another word follows. Text never sets that letter as a word alone.
[[nodiscard]] bool isMagnifyingGlass(const ocr_layout::EngineLine& line, std::size_t i,
                                     double wideGap) {
    const std::vector<ocr_layout::Word>& words = line.words;
    if (words[i].text != "Q" || i + 1 >= words.size() ||
        words[i + 1].box.left - words[i].box.right > wideGap) {
        return false;
    }
    return i == 0 || words[i].box.left - words[i - 1].box.right > wideGap;
}

}  // namespace

std::vector<InkMark> inkMarks(const GreyImage& image, const PixelBox& box) {
    const PixelBox area = clipped(box, image);
    const int w = area.right - area.left;
    const int h = area.bottom - area.top;
    std::vector<InkMark> marks;
    if (w <= 0 || h <= 0) {
        return marks;
    }
    const int ground = groundAround(image, area);
    // The engine's image is dark on light, but a dark bar on a light page stays dark there,
    // its text light.
    const bool lightGround = ground >= 128;
    const auto index = [w](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
               static_cast<std::size_t>(x);
    };
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::vector<bool> isInk(grey.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint8_t v = greyAt(image, area.left + x, area.top + y);
            grey[index(x, y)] = v;
            isInk[index(x, y)] =
                lightGround ? v + kInkContrast < ground : v > ground + kInkContrast;
        }
    }
    // The side of the largest square of ink whose lower-right corner is each pixel.
    std::vector<int> square(grey.size(), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t i = index(x, y);
            if (!isInk[i]) {
                continue;
            }
            square[i] = 1;
            if (x > 0 && y > 0) {
                square[i] += std::min({square[index(x - 1, y)], square[index(x, y - 1)],
                                       square[index(x - 1, y - 1)]});
            }
        }
    }
    std::vector<bool> seen(grey.size(), false);
    std::vector<std::pair<int, int>> stack;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (!isInk[index(x0, y0)] || seen[index(x0, y0)]) {
                continue;
            }
            InkMark mark;
            mark.inkLevel = lightGround ? 255 : 0;
            mark.box = PixelBox{x0, y0, x0 + 1, y0 + 1};
            seen[index(x0, y0)] = true;
            stack.assign(1, {x0, y0});
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                const std::size_t i = index(x, y);
                mark.pixels += 1;
                mark.thickness = std::max(mark.thickness, square[i]);
                mark.inkLevel = lightGround ? std::min<int>(mark.inkLevel, grey[i])
                                            : std::max<int>(mark.inkLevel, grey[i]);
                mark.box =
                    PixelBox{std::min(mark.box.left, x), std::min(mark.box.top, y),
                             std::max(mark.box.right, x + 1), std::max(mark.box.bottom, y + 1)};
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) {
                            continue;
                        }
                        const std::size_t n = index(nx, ny);
                        if (isInk[n] && !seen[n]) {
                            seen[n] = true;
                            stack.emplace_back(nx, ny);
                        }
                    }
                }
            }
            mark.box.left += area.left;
            mark.box.right += area.left;
            mark.box.top += area.top;
            mark.box.bottom += area.top;
            marks.push_back(mark);
        }
    }
    return marks;
}

std::vector<int> missedSpaces(const GreyImage& image, const PixelBox& box) {
    const PixelBox area = clipped(box, image);
    const int w = area.right - area.left;
    std::vector<int> spaces;
    if (w <= 0) {
        return spaces;
    }
    std::vector<bool> inked(static_cast<std::size_t>(w), false);
    for (const InkMark& mark : inkMarks(image, area)) {
        for (int x = mark.box.left; x < mark.box.right; ++x) {
            inked[static_cast<std::size_t>(x - area.left)] = true;
        }
    }
    const double minWidth = kMissedSpaceInWordHeights * heightOf(box);
    int lastInk = -1;
    for (int x = 0; x < w; ++x) {
        if (!inked[static_cast<std::size_t>(x)]) {
            continue;
        }
        if (lastInk >= 0 && x - lastInk - 1 >= minWidth) {
            spaces.push_back(area.left + (lastInk + 1 + x) / 2);
        }
        lastInk = x;
    }
    return spaces;
}

int symbolCount(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

void dropPictures(ocr_layout::EngineLine& line, const GreyImage& image) {
    const std::size_t count = line.words.size();
    if (count == 0) {
        return;
    }
    const int lineHeight = std::max(1, line.height);
    // Measuring ink walks every pixel of a word's box: only short words and the word after
    // them are ever asked about, so the long words of a page are never measured.
    std::vector<std::optional<WordInk>> inks(count);
    const auto inkOf = [&](std::size_t i) -> const WordInk& {
        if (!inks[i]) {
            inks[i] = measure(image, line.words[i].box, lineHeight);
        }
        return *inks[i];
    };
    // Pieces as the line will be split into them.
    const double wideGap =
        ocr_layout::kSplitGapInLineHeights * std::max(1, ocr_layout::textHeight(line));
    std::vector<bool> drop(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        const ocr_layout::Word& word = line.words[i];
        // Punctuation ("-", "_", "...", a dash "—") may be this flat; letters never are.
        if (word.box.bottom - word.box.top < kMinTextHeight &&
            std::any_of(word.text.begin(), word.text.end(),
                        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; })) {
            drop[i] = true;
            continue;
        }
        const int symbols = symbolCount(word.text);
        const bool doubtful =
            word.confidence < kDoubtfulPictureConfidence && symbols <= kMaxDoubtfulPictureSymbols;
        if (symbols > kMaxPictureSymbols && !doubtful) {
            continue;
        }
        const WordInk& ink = inkOf(i);
        if (ink.pixels == 0) {
            continue;
        }
        // Mostly solid: window buttons, avatars, filled icons.
        if (2 * ink.solidPixels >= ink.pixels) {
            drop[i] = true;
            continue;
        }
        if (symbols > kMaxPictureSymbols) {
            continue;
        }
        // An icon before a title: the first mark of a line (or of a piece after a wide gap),
        // one or two symbols, set just before a longer word whose ink it does not share.
        const bool startsPiece = i == 0 || word.box.left - line.words[i - 1].box.right > wideGap;
        const bool endsPiece =
            i + 1 == count || line.words[i + 1].box.left - word.box.right > wideGap;
        // A mark standing alone that the engine could hardly match to any letter: a window
        // manager's button drawn in outline ("EI]").
        if (startsPiece && endsPiece && word.confidence < kMinLoneWordConfidence) {
            drop[i] = true;
            continue;
        }
        if (!startsPiece || symbols > 2 || i + 1 >= count) {
            continue;
        }
        const ocr_layout::Word& next = line.words[i + 1];
        if (symbolCount(next.text) < 3 || next.box.left - word.box.right > 2 * lineHeight) {
            continue;
        }
        // A chevron or an outlined icon before a title, which the engine could match to no
        // letter; real text before a word is read far surer than that.
        if (word.confidence < kMinLoneWordConfidence) {
            drop[i] = true;
            continue;
        }
        if (isLetterIcon(word, next)) {
            drop[i] = true;
            continue;
        }
        const WordInk& nextInk = inkOf(i + 1);
        if (!ink.box || !nextInk.box) {
            continue;
        }
        const double height = heightOf(*ink.box);
        const double textHeight = heightOf(*nextInk.box);
        // A mark of another colour counts only when it also stands above the text: a "#" in a
        // muted grey before a channel name is still text.
        const bool otherInk = std::abs(ink.inkLevel - nextInk.inkLevel) >= kIconOtherInk &&
                              height >= kIconAboveText * textHeight;
        if (height >= kIconTallerThanText * textHeight || otherInk) {
            drop[i] = true;
        }
    }
    dropIconRows(line, wideGap, drop);
    // After the rows of icons, which are told by all their words together.
    for (std::size_t i = 0; i < count; ++i) {
        drop[i] = drop[i] || isIconMark(line, i) || isMagnifyingGlass(line, i, wideGap);
    }
    std::vector<ocr_layout::Word> kept;
    kept.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!drop[i]) {
            kept.push_back(std::move(line.words[i]));
        }
    }
    line.words = std::move(kept);
    // The engine's line box holds the pictures too; the gaps that part the text's items are
    // measured against the text.
    if (line.words.size() < count && !line.words.empty()) {
        int tallest = 0;
        for (const ocr_layout::Word& word : line.words) {
            tallest = std::max(tallest, word.box.bottom - word.box.top);
        }
        line.height = std::min(line.height, tallest);
    }
}

void fitLinesToInk(std::vector<ocr_layout::PixelLine>& lines, const GreyImage& image,
                   double scale) {
    if (scale <= 0.0 || image.pixels.empty()) {
        return;
    }
    const auto at = [&image](int x, int y) { return static_cast<int>(greyAt(image, x, y)); };
    for (ocr_layout::PixelLine& line : lines) {
        // The engine's box in the image's pixels, and grown so that its border is ground.
        const PixelBox engine{static_cast<int>(std::floor(line.box.left / scale)),
                              static_cast<int>(std::floor(line.box.top / scale)),
                              static_cast<int>(std::ceil(line.box.right / scale)),
                              static_cast<int>(std::ceil(line.box.bottom / scale))};
        const PixelBox inner = clipped(engine, image);
        const PixelBox window =
            clipped(PixelBox{engine.left - kFitGrowth, engine.top - kFitGrowth,
                             engine.right + kFitGrowth, engine.bottom + kFitGrowth},
                    image);
        const int x0 = window.left;
        const int y0 = window.top;
        const int x1 = window.right;
        const int y1 = window.bottom;
        if (x1 - x0 < 3 || y1 - y0 < 3) {
            continue;
        }
        std::array<int, 256> border{};
        for (int x = x0; x < x1; ++x) {
            ++border[static_cast<std::size_t>(at(x, y0))];
            ++border[static_cast<std::size_t>(at(x, y1 - 1))];
        }
        for (int y = y0 + 1; y < y1 - 1; ++y) {
            ++border[static_cast<std::size_t>(at(x0, y))];
            ++border[static_cast<std::size_t>(at(x1 - 1, y))];
        }
        const int ground = static_cast<int>(
            std::distance(border.begin(), std::max_element(border.begin(), border.end())));
        int strongest = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                strongest = std::max(strongest, std::abs(at(x, y) - ground));
            }
        }
        if (strongest < kFitMinContrast) {
            continue;
        }
        const double threshold =
            std::max(static_cast<double>(kFitMinContrast), kFitInkShare * strongest);
        std::vector<bool> inkRow(static_cast<std::size_t>(y1 - y0), false);
        std::vector<bool> inkColumn(static_cast<std::size_t>(x1 - x0), false);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (std::abs(at(x, y) - ground) > threshold) {
                    inkRow[static_cast<std::size_t>(y - y0)] = true;
                    inkColumn[static_cast<std::size_t>(x - x0)] = true;
                }
            }
        }
        // Each side goes to the ink inside the engine's box; where ink lies just beyond a side,
        // it runs on beyond the box (a neighbour, a bar's edge) and that side keeps the engine's
        // edge. The bottom alone may go on out across rows of ink that join on, up to the
        // window's border: the faint last row of a descender's or a parenthesis's curve, which
        // the engine's threshold loses, where a capital's or an accent's top is a stroke it keeps.
        struct Reach {
            int first = 0;
            int last = 0;
            bool firstRunsOn = false;
            bool lastRunsOn = false;
        };
        const auto reach = [](const std::vector<bool>& ink, int from, int to, int origin, int end,
                              bool endIsBorder, bool lastGoesOut) -> std::optional<Reach> {
            const auto inked = [&ink, origin](int i) {
                return ink[static_cast<std::size_t>(i - origin)];
            };
            Reach r{from, to - 1};
            while (r.first < to && !inked(r.first)) {
                ++r.first;
            }
            if (r.first == to) {
                return std::nullopt;
            }
            while (!inked(r.last)) {
                --r.last;
            }
            r.firstRunsOn = r.first == from && from > origin && inked(from - 1);
            if (r.last == to - 1 && lastGoesOut) {
                while (r.last + 1 < end && inked(r.last + 1)) {
                    ++r.last;
                }
                r.lastRunsOn = r.last == end - 1 && endIsBorder;
            } else {
                r.lastRunsOn = r.last == to - 1 && to < end && inked(to);
            }
            return r;
        };
        const std::optional<Reach> rows =
            reach(inkRow, inner.top, inner.bottom, y0, y1, y1 < image.height, true);
        const std::optional<Reach> columns =
            reach(inkColumn, inner.left, inner.right, x0, x1, x1 < image.width, false);
        if (!rows || !columns) {
            continue;
        }
        const auto edge = [scale](int pixels) {
            return static_cast<int>(std::lround(pixels * scale));
        };
        const PixelBox fitted{columns->firstRunsOn ? line.box.left : edge(columns->first),
                              rows->firstRunsOn ? line.box.top : edge(rows->first),
                              columns->lastRunsOn ? line.box.right : edge(columns->last + 1),
                              rows->lastRunsOn ? line.box.bottom : edge(rows->last + 1)};
        const double limit = kFitMaxMove * scale;
        if (std::abs(fitted.left - line.box.left) > limit ||
            std::abs(fitted.top - line.box.top) > limit ||
            std::abs(fitted.right - line.box.right) > limit ||
            std::abs(fitted.bottom - line.box.bottom) > limit) {
            continue;
        }
        line.box = fitted;
    }
}

int darkestGrey(const GreyImage& image, const PixelBox& box) {
    const PixelBox area = clipped(box, image);
    int darkest = 255;
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint8_t* row =
            &image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)];
        for (int x = area.left; x < area.right; ++x) {
            darkest = std::min(darkest, int{row[x]});
        }
    }
    return darkest;
}

std::optional<ImagePart> unreadTopRowStart(const GreyImage& page,
                                           const std::vector<ocr_layout::PixelLine>& read) {
    const int rowLimit = static_cast<int>(std::ceil(kTopRowShare * page.height));
    int end = page.width;
    int bottom = 0;
    for (const ocr_layout::PixelLine& line : read) {
        if (line.box.top + line.box.bottom < 2 * rowLimit) {
            end = std::min(end, line.box.left);
            bottom = std::max(bottom, line.box.bottom);
        }
    }
    // Below the row's words lies what is under the bar (a desktop's picture), no part of it.
    bottom = std::min(page.height, bottom + kTopRowRoom / 2);
    if (end == page.width || bottom < 8) {
        return std::nullopt;
    }
    const auto at = [&page](int x, int y) {
        return page.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(page.width) +
                           static_cast<std::size_t>(x)];
    };
    const auto inkAt = [&at, bottom](int x) {
        for (int y = 0; y < bottom; ++y) {
            if (at(x, y) < 128) {
                return true;
            }
        }
        return false;
    };
    // A mark on the left edge is the screen's rounded corner or a window's frame, not a word.
    int x = 0;
    while (x < end && inkAt(x)) {
        ++x;
    }
    int inkLeft = -1;
    int inkRight = -1;
    for (; x < end; ++x) {
        if (inkAt(x)) {
            inkLeft = inkLeft < 0 ? x : inkLeft;
            inkRight = x;
        }
    }
    if (inkLeft < 0 || inkRight - inkLeft + 1 <= bottom) {
        return std::nullopt;
    }
    return cutOut(page, PixelBox{std::max(0, inkLeft - kTopRowRoom), 0,
                                 std::min(end, inkRight + 1 + kTopRowRoom), bottom});
}

ImagePart cutOut(const GreyImage& image, const PixelBox& box) {
    ImagePart part;
    part.left = box.left;
    part.top = box.top;
    part.image.width = box.right - box.left;
    part.image.height = box.bottom - box.top;
    part.image.pixels.reserve(static_cast<std::size_t>(part.image.width) *
                              static_cast<std::size_t>(part.image.height));
    for (int y = box.top; y < box.bottom; ++y) {
        const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
        part.image.pixels.insert(part.image.pixels.end(), row + box.left, row + box.right);
    }
    return part;
}

}  // namespace platform::ocr_graphics
