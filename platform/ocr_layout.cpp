#include "platform/ocr_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <utility>

namespace platform::ocr_layout {
namespace {

[[nodiscard]] PixelBox unite(const PixelBox& a, const PixelBox& b) {
    return PixelBox{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom)};
}

[[nodiscard]] bool overlaps(const PixelBox& a, const PixelBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

[[nodiscard]] std::optional<PixelLine> finishPiece(std::vector<const Word*> words,
                                                   EdgeSymbols edgeSymbols) {
    if (edgeSymbols == EdgeSymbols::Drop) {
        const auto symbolOnly = [](const Word* word) { return !hasLetterOrDigit(word->text); };
        while (!words.empty() && symbolOnly(words.back())) {
            words.pop_back();
        }
        const auto firstKept = std::find_if_not(words.begin(), words.end(), symbolOnly);
        words.erase(words.begin(), firstKept);
    }
    if (words.empty()) {
        return std::nullopt;
    }
    PixelLine piece;
    piece.box = words.front()->box;
    double confidenceSum = 0.0;
    for (const Word* word : words) {
        if (!piece.text.empty()) {
            piece.text += ' ';
        }
        piece.text += word->text;
        piece.box = unite(piece.box, word->box);
        confidenceSum += word->confidence;
    }
    // The line is as tall as its text: a word the engine boxed far taller than the others (with
    // the edge of a tab beside it, an icon, a rule) would make it the tallest line around.
    std::vector<int> heights;
    heights.reserve(words.size());
    for (const Word* word : words) {
        heights.push_back(word->box.bottom - word->box.top);
    }
    std::nth_element(heights.begin(),
                     heights.begin() + static_cast<std::ptrdiff_t>(heights.size() / 2),
                     heights.end());
    const int median = heights[heights.size() / 2];
    std::vector<int> tops;
    tops.reserve(words.size());
    for (const Word* word : words) {
        tops.push_back(word->box.top);
    }
    std::nth_element(tops.begin(), tops.begin() + static_cast<std::ptrdiff_t>(tops.size() / 2),
                     tops.end());
    const int medianTop = tops[tops.size() / 2];
    bool first = true;
    for (const Word* word : words) {
        const int height = word->box.bottom - word->box.top;
        // A word with descenders among words without them reaches below them by a third of
        // their height, from the same top; a tab's edge or an icon stands out above as well.
        const bool descenders = height <= kDescenderWordHeight * median &&
                                std::abs(word->box.top - medianTop) <= kAlignedTop * median;
        if (height > kOutlierWordHeight * median && !descenders) {
            continue;
        }
        piece.box.top = first ? word->box.top : std::min(piece.box.top, word->box.top);
        piece.box.bottom = first ? word->box.bottom : std::max(piece.box.bottom, word->box.bottom);
        first = false;
    }
    piece.confidence = static_cast<float>(confidenceSum / static_cast<double>(words.size()));
    return piece;
}

[[nodiscard]] double clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

[[nodiscard]] std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) {
            words.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

// The candidate's words, each replaced by a word of the first reading that is the same but for
// accents and letter case.
[[nodiscard]] std::string keepFirstForms(std::string_view candidate,
                                         const std::vector<std::string_view>& firstWords) {
    std::string out;
    for (const std::string_view word : splitWords(candidate)) {
        if (!out.empty()) {
            out += ' ';
        }
        const std::string folded = foldAccentsAndCase(word);
        const auto same = std::find_if(
            firstWords.begin(), firstWords.end(),
            [&folded](std::string_view first) { return foldAccentsAndCase(first) == folded; });
        out += same != firstWords.end() ? *same : word;
    }
    return out;
}

// `text` folded as by foldAccentsAndCase, without anything but ASCII letters and digits and the
// characters beyond ASCII that are no punctuation (U+0080 to U+00BF, U+2000 to U+207F: "«",
// "°", "—", "…").
[[nodiscard]] std::string lettersAndDigits(std::string_view text) {
    const std::string folded = foldAccentsAndCase(text);
    std::string out;
    std::size_t i = 0;
    while (i < folded.size()) {
        const auto byte = static_cast<unsigned char>(folded[i]);
        std::size_t length = 1;
        if (byte >= 0xF0U) {
            length = 4;
        } else if (byte >= 0xE0U) {
            length = 3;
        } else if (byte >= 0xC0U) {
            length = 2;
        }
        length = std::min(length, folded.size() - i);
        const std::string_view symbol(folded.data() + i, length);
        const bool latin1Punctuation = byte == 0xC2U;
        const bool generalPunctuation = length == 3 && byte == 0xE2U &&
                                        (static_cast<unsigned char>(symbol[1]) & 0xFEU) == 0x80U;
        if (byte >= 0x80U ? !latin1Punctuation && !generalPunctuation : hasLetterOrDigit(symbol)) {
            out.append(symbol);
        }
        i += length;
    }
    return out;
}

// `text` without its leading and trailing words that hold no letter or digit (an icon the first
// reading kept, which the second look drops).
[[nodiscard]] std::string withoutEdgeSymbols(std::string_view text) {
    std::vector<std::string_view> words = splitWords(text);
    while (!words.empty() && !hasLetterOrDigit(words.back())) {
        words.pop_back();
    }
    const auto first = std::find_if(words.begin(), words.end(),
                                    [](std::string_view word) { return hasLetterOrDigit(word); });
    std::string out;
    for (auto it = first; it != words.end(); ++it) {
        if (!out.empty()) {
            out += ' ';
        }
        out += *it;
    }
    return out;
}

// The `candidates` of a second look, those that overlap one and the same line of `lines` and
// no other joined into one in the order of their left edges: the second look loses thin marks ("—")
// and splits at the gaps they leave, while the first look read the line whole ("parser.py —
// tokenizer"). A joined candidate's confidence is the mean of its pieces'.
[[nodiscard]] std::vector<PixelLine> joinPiecesOfOneLine(const std::vector<PixelLine>& lines,
                                                         std::vector<PixelLine> candidates) {
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    constexpr std::size_t kSeveral = static_cast<std::size_t>(-2);
    std::vector<PixelLine> joined;
    std::vector<std::size_t> joinedOver;
    std::vector<int> pieces;
    for (PixelLine& candidate : candidates) {
        std::size_t over = kNone;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (overlaps(lines[i].box, candidate.box)) {
                over = over == kNone ? i : kSeveral;
            }
        }
        const auto same = std::find(joinedOver.begin(), joinedOver.end(), over);
        if (over == kNone || over == kSeveral || same == joinedOver.end()) {
            joined.push_back(std::move(candidate));
            joinedOver.push_back(over);
            pieces.push_back(1);
            continue;
        }
        const auto at = static_cast<std::size_t>(same - joinedOver.begin());
        PixelLine& line = joined[at];
        line.text = candidate.box.left < line.box.left ? candidate.text + ' ' + line.text
                                                       : line.text + ' ' + candidate.text;
        line.box = unite(line.box, candidate.box);
        line.confidence =
            (line.confidence * static_cast<float>(pieces[at]) + candidate.confidence) /
            static_cast<float>(pieces[at] + 1);
        ++pieces[at];
    }
    return joined;
}

// How far (in steps) a character's centre may lie off the straight line of a fixed-pitch word's.
constexpr double kMaxOffPitch = 0.3;

// Whether the symbols' centres are evenly spaced, as in a monospaced font: there a space is a
// whole empty cell, which the engine does not miss, while narrow letters ("r", "i") leave gaps
// as wide as a bold font's spaces.
[[nodiscard]] bool fixedPitch(const std::vector<Symbol>& symbols) {
    std::vector<int> steps;
    for (std::size_t i = 1; i < symbols.size(); ++i) {
        steps.push_back((symbols[i].box.left + symbols[i].box.right) / 2 -
                        (symbols[i - 1].box.left + symbols[i - 1].box.right) / 2);
    }
    if (steps.size() < 2) {
        return false;
    }
    std::sort(steps.begin(), steps.end());
    const int median = steps[steps.size() / 2];
    // Most steps within an eighth of the median: the engine's boxes are rough at the ends,
    // and those of a bold proportional word vary by about a quarter.
    const auto near = std::count_if(steps.begin(), steps.end(), [median](int step) {
        return 8 * std::abs(step - median) <= median;
    });
    if (median > 0 && 4 * near >= 3 * static_cast<std::ptrdiff_t>(steps.size())) {
        return true;
    }
    // The engine's boxes of a terminal's narrow letters ("r", "i") are offset within their cells,
    // so neighbouring steps vary by a quarter and more ("riparata"); the centres still lie along
    // one straight line, where a proportional word's wander off it by half a letter and a
    // missed space moves all that follows by one.
    const double n = static_cast<double>(symbols.size());
    double meanIndex = 0.0;
    double meanCentre = 0.0;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        meanIndex += static_cast<double>(i) / n;
        meanCentre += (symbols[i].box.left + symbols[i].box.right) / 2.0 / n;
    }
    double covariance = 0.0;
    double variance = 0.0;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const double di = static_cast<double>(i) - meanIndex;
        covariance += di * ((symbols[i].box.left + symbols[i].box.right) / 2.0 - meanCentre);
        variance += di * di;
    }
    const double pitch = covariance / variance;
    if (pitch <= 0.0) {
        return false;
    }
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const double expected = meanCentre + pitch * (static_cast<double>(i) - meanIndex);
        if (std::abs((symbols[i].box.left + symbols[i].box.right) / 2.0 - expected) >
            kMaxOffPitch * pitch) {
            return false;
        }
    }
    return true;
}

// A letter: an ASCII one, or any character beyond ASCII (accented and other Latin letters).
[[nodiscard]] bool isLetter(const std::string& symbol) {
    if (symbol.empty()) {
        return false;
    }
    const auto first = static_cast<unsigned char>(symbol.front());
    return first >= 0x80U || (std::isalpha(first) != 0);
}

}  // namespace

std::vector<Word> splitAtMissedSpaces(const Word& word, const std::vector<Symbol>& symbols,
                                      const std::vector<int>& spaces) {
    std::string spelt;
    for (const Symbol& symbol : symbols) {
        spelt += symbol.text;
    }
    // A word the engine's dictionary pass rewrote no longer matches its symbols, which then
    // say nothing about where its letters are.
    if (symbols.size() < 2 || spaces.empty() || spelt != word.text) {
        return {word};
    }
    const auto centre = [](const Symbol& symbol) {
        return (symbol.box.left + symbol.box.right) / 2;
    };
    if (fixedPitch(symbols)) {
        return {word};
    }
    std::vector<Word> pieces;
    Word piece;
    const auto add = [&piece](const Symbol& symbol) {
        if (piece.text.empty()) {
            piece.box = symbol.box;
        } else {
            piece.box.left = std::min(piece.box.left, symbol.box.left);
            piece.box.top = std::min(piece.box.top, symbol.box.top);
            piece.box.right = std::max(piece.box.right, symbol.box.right);
            piece.box.bottom = std::max(piece.box.bottom, symbol.box.bottom);
        }
        piece.text += symbol.text;
    };
    add(symbols.front());
    std::size_t pieceSymbols = 1;
    for (std::size_t i = 1; i < symbols.size(); ++i) {
        const int before = centre(symbols[i - 1]);
        const int after = centre(symbols[i]);
        // Only between two letters: a digit "1" or a full stop stands in a gap of its own
        // ("571 52985", "youtube .com") that is no space.
        const bool spaceBetween = pieceSymbols >= kMinMissedSpacePiece &&
                                  symbols.size() - i >= kMinMissedSpacePiece &&
                                  isLetter(symbols[i - 1].text) && isLetter(symbols[i].text) &&
                                  std::any_of(spaces.begin(), spaces.end(),
                                              [&](int x) { return before < x && x < after; });
        if (spaceBetween) {
            piece.confidence = word.confidence;
            pieces.push_back(std::move(piece));
            piece = Word{};
            pieceSymbols = 0;
        }
        add(symbols[i]);
        ++pieceSymbols;
    }
    piece.confidence = word.confidence;
    pieces.push_back(std::move(piece));
    return pieces;
}

int textHeight(const EngineLine& line) {
    std::vector<int> heights;
    heights.reserve(line.words.size());
    for (const Word& word : line.words) {
        if (!word.text.empty()) {
            heights.push_back(word.box.bottom - word.box.top);
        }
    }
    if (heights.empty()) {
        return line.height;
    }
    const auto middle = heights.begin() + static_cast<std::ptrdiff_t>(heights.size() / 2);
    std::nth_element(heights.begin(), middle, heights.end());
    return std::min(line.height, static_cast<int>(kOutlierWordHeight * *middle));
}

void nameDashesByWidth(EngineLine& line) {
    const int height = textHeight(line);
    if (height <= 0) {
        return;
    }
    for (Word& word : line.words) {
        if (word.text != "-" && word.text != "\u2013" && word.text != "\u2014") {
            continue;
        }
        const double width = static_cast<double>(word.box.right - word.box.left) / height;
        word.text = width < kEnDashMinWidth ? "-" : width < kEmDashMinWidth ? "\u2013" : "\u2014";
    }
}

std::vector<PixelLine> splitAtWideGaps(const EngineLine& line, EdgeSymbols edgeSymbols) {
    std::vector<PixelLine> pieces;
    std::vector<const Word*> current;
    const auto finish = [&] {
        if (std::optional<PixelLine> piece = finishPiece(current, edgeSymbols)) {
            pieces.push_back(std::move(*piece));
        }
        current.clear();
    };
    const double maxGap = kSplitGapInLineHeights * textHeight(line);
    const double maxGapAtInkChange = kSplitGapAtInkChange * textHeight(line);
    for (const Word& word : line.words) {
        if (word.text.empty()) {
            continue;
        }
        if (!current.empty()) {
            const Word& before = *current.back();
            const int gap = word.box.left - before.box.right;
            const bool inkChanges =
                before.ink >= 0 && word.ink >= 0 && std::abs(before.ink - word.ink) >= kInkChange;
            if (gap > maxGap || (inkChanges && gap > maxGapAtInkChange)) {
                finish();
            }
        }
        current.push_back(&word);
    }
    finish();
    return pieces;
}

void sortIntoReadingOrder(std::vector<PixelLine>& lines) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const PixelLine& a, const PixelLine& b) { return a.box.top < b.box.top; });
    std::size_t rowStart = 0;
    while (rowStart < lines.size()) {
        const PixelBox& first = lines[rowStart].box;
        std::size_t rowEnd = rowStart + 1;
        while (rowEnd < lines.size()) {
            const PixelBox& box = lines[rowEnd].box;
            const int centre = (box.top + box.bottom) / 2;
            if (centre < first.top || centre >= first.bottom) {
                break;
            }
            ++rowEnd;
        }
        std::stable_sort(
            lines.begin() + static_cast<std::ptrdiff_t>(rowStart),
            lines.begin() + static_cast<std::ptrdiff_t>(rowEnd),
            [](const PixelLine& a, const PixelLine& b) { return a.box.left < b.box.left; });
        rowStart = rowEnd;
    }
}

void mergeSecondLook(std::vector<PixelLine>& lines, const std::vector<PixelLine>& candidates) {
    const std::size_t firstLookCount = lines.size();
    std::vector<bool> replaced(firstLookCount, false);
    std::vector<PixelLine> added;
    for (PixelLine candidate : joinPiecesOfOneLine(lines, candidates)) {
        std::vector<std::size_t> overlapped;
        bool replaces = true;
        for (std::size_t i = 0; i < firstLookCount; ++i) {
            if (overlaps(lines[i].box, candidate.box)) {
                overlapped.push_back(i);
                replaces = replaces && lines[i].confidence < kDoubtfulBelowConfidence &&
                           candidate.confidence > lines[i].confidence &&
                           candidate.confidence >= kMinReplacingConfidence;
            }
        }
        if (!replaces || (overlapped.empty() && candidate.confidence < kMinAddedConfidence)) {
            continue;
        }
        std::vector<std::string_view> firstWords;
        for (const std::size_t i : overlapped) {
            replaced[i] = true;
            const std::vector<std::string_view> words = splitWords(lines[i].text);
            firstWords.insert(firstWords.end(), words.begin(), words.end());
        }
        candidate.text = keepFirstForms(candidate.text, firstWords);
        std::sort(overlapped.begin(), overlapped.end(), [&lines](std::size_t a, std::size_t b) {
            return lines[a].box.left < lines[b].box.left;
        });
        std::string firstText;
        for (const std::size_t i : overlapped) {
            firstText += firstText.empty() ? lines[i].text : ' ' + lines[i].text;
        }
        // The same letters and digits as the first reading: the second look, which smooths the
        // band, differs only in small marks ("." read as a space, "=" as "-"), which the first
        // reading saw sharp.
        if (!overlapped.empty() &&
            lettersAndDigits(candidate.text) == lettersAndDigits(firstText)) {
            candidate.text = withoutEdgeSymbols(firstText);
        }
        added.push_back(std::move(candidate));
    }
    std::vector<PixelLine> merged;
    merged.reserve(firstLookCount + added.size());
    for (std::size_t i = 0; i < firstLookCount; ++i) {
        if (!replaced[i]) {
            merged.push_back(std::move(lines[i]));
        }
    }
    for (PixelLine& line : added) {
        merged.push_back(std::move(line));
    }
    lines = std::move(merged);
}

std::string foldAccentsAndCase(std::string_view text) {
    // The base letters of U+00C0 to U+017F, in order; '*' where a character has none.
    static constexpr std::string_view kLatin1 =
        "aaaaaa*ceeeeiiii*nooooo*ouuuuy**aaaaaa*ceeeeiiii*nooooo*ouuuuy*y";
    static constexpr std::string_view kExtendedA =
        "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkk*lllllll"
        "lllnnnnnn***oooooo**rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzz*";
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
            ++i;
            continue;
        }
        // Two-byte sequences cover U+0080 to U+07FF, the accented Latin letters among them.
        if ((byte & 0xE0U) == 0xC0U && i + 1 < text.size()) {
            const unsigned code =
                ((byte & 0x1FU) << 6U) | (static_cast<unsigned char>(text[i + 1]) & 0x3FU);
            char base = '*';
            if (code >= 0xC0 && code < 0x100) {
                base = kLatin1[code - 0xC0];
            } else if (code >= 0x100 && code < 0x100 + kExtendedA.size()) {
                base = kExtendedA[code - 0x100];
            }
            if (base != '*') {
                out += base;
            } else {
                out.append(text.substr(i, 2));
            }
            i += 2;
            continue;
        }
        out += text[i];
        ++i;
    }
    return out;
}

bool hasLetterOrDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
               (byte >= 'A' && byte <= 'Z');
    });
}

RecognisedLine normalise(const PixelLine& line, double scale, int width, int height) {
    const double w = static_cast<double>(width) * scale;
    const double h = static_cast<double>(height) * scale;
    const double left = clamp01(line.box.left / w);
    const double right = clamp01(line.box.right / w);
    const double top = clamp01(1.0 - line.box.top / h);
    const double bottom = clamp01(1.0 - line.box.bottom / h);
    RecognisedLine out;
    out.text = line.text;
    out.confidence = std::clamp(line.confidence, 0.0F, 1.0F);
    out.x = left;
    out.y = bottom;
    out.width = right - left;
    out.height = top - bottom;
    return out;
}

}  // namespace platform::ocr_layout
