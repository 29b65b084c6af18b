#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ocr.h"

// Turns the engine's words into the lines the recogniser reports: split where a line has a wide
// gap, put in reading order, and normalised to the original image. Pure geometry, no engine.
namespace platform::ocr_layout {

// A box in pixels of the image the engine saw, origin at the top-left corner; right and bottom
// are exclusive.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct Word {
    std::string text;
    float confidence = 0.0F;  // 0 to 1
    PixelBox box;
    int ink = -1;  // the darkest grey inside its box; -1 when not measured
};

// One recognised character of a word, as the engine boxed it.
struct Symbol {
    std::string text;
    PixelBox box;
};

inline constexpr std::size_t kMinMissedSpacePiece = 3;

// `word` split at the `spaces` (columns of the image, left to right, where its ink has a gap
// as wide as a space) that fall between the centres of two neighbouring `symbols` (its
// characters, left to right, as the engine boxed them) that are both letters, and only where
// both sides hold at least kMinMissedSpacePiece symbols: a wide gap beside a short piece is
// more often a pair of narrow monospaced letters ("impo rt") than a missed space. The engine's
// boxes of a bold word's characters are rough and overlap, so the gap is found in the ink and only
// the order of the centres is trusted. Each piece keeps the word's confidence and takes its
// symbols' text and box. The word as it is when no space falls between two symbols, or when the
// symbols do not spell its text.
[[nodiscard]] std::vector<Word> splitAtMissedSpaces(const Word& word,
                                                    const std::vector<Symbol>& symbols,
                                                    const std::vector<int>& spaces);

// One line as the engine delivered it: its words left to right and the line's own height.
struct EngineLine {
    std::vector<Word> words;
    int height = 0;
};

// A line ready to be reported, still in the engine's pixels.
struct PixelLine {
    std::string text;
    float confidence = 0.0F;
    PixelBox box;
};

// The engine joins everything on one baseline, so a menu bar comes back as one long line.
// Separate items are separated by more than this many line heights.
inline constexpr double kSplitGapInLineHeights = 1.2;

// A word boxed more than this many times as tall as the median word of its piece does not count
// towards the piece's height (it still counts towards its width).
inline constexpr double kOutlierWordHeight = 1.3;
// ... unless it starts at the piece's median top, within this share of the median height, and
// is no more than this many times as tall: a word with descenders ("Google" among "Arkusze",
// 25 pixels against 19).
inline constexpr double kAlignedTop = 0.15;
inline constexpr double kDescenderWordHeight = 1.5;

// What to do with words that hold no letter or digit (see hasLetterOrDigit) at either end of a
// piece: on a title bar they are its buttons.
enum class EdgeSymbols { Keep, Drop };

// The height of `line`'s text: the engine's line height, but no more than kOutlierWordHeight
// times its median word's (an icon or a logo the engine put on the line makes its box taller
// than its text, and its gaps then look narrow: a menu bar read as one line).
[[nodiscard]] int textHeight(const EngineLine& line);

// A dash standing alone between words is told by its width against the line's textHeight: the
// engine reads a hyphen, an en dash and an em dash alike, but window titles set " – " and
// " — " as often as " - ". Over the dashes of the screenshots' truth, hyphens are 0.23 to
// 0.36 of the line's height wide, en dashes 0.46 to 0.67, em dashes 0.71 to 1.08 (0.71 only in
// a terminal's cells, where every dash is as wide).
inline constexpr double kEnDashMinWidth = 0.42;
inline constexpr double kEmDashMinWidth = 0.8;

// Gives each word of `line` that is a lone dash ("-", "–" or "—") the dash its width says.
void nameDashesByWidth(EngineLine& line);

// Splits a line wherever the gap between neighbouring words exceeds kSplitGapInLineHeights
// times its textHeight, or kSplitGapAtInkChange times that where their ink changes colour. Each
// piece's text is its words joined by single spaces, its confidence the mean of its words' and its
// box their union, but for the top and bottom of words more than kOutlierWordHeight times as tall
// as the piece's median word. Empty words are dropped; no words give no pieces. With
// EdgeSymbols::Drop, the piece then loses its leading and trailing words without a letter or digit
// (a piece of nothing else disappears); those inside it stay.
[[nodiscard]] std::vector<PixelLine> splitAtWideGaps(const EngineLine& line,
                                                     EdgeSymbols edgeSymbols = EdgeSymbols::Keep);

// Neighbouring words whose darkest greys differ by at least this much are of two colours, and
// a gap of this many text heights between them parts two items: a channel's bold white name and
// its grey topic beside it, a title and the grey path after it.
inline constexpr int kInkChange = 60;
inline constexpr double kSplitGapAtInkChange = 0.5;

// Orders lines top to bottom; lines whose vertical centres fall within the first line of a row
// form that row and are ordered left to right.
void sortIntoReadingOrder(std::vector<PixelLine>& lines);

// A first reading at least this confident is kept whatever a second look makes of its place.
inline constexpr float kDoubtfulBelowConfidence = 0.8F;

// A second look's line clear of every first-look line is added only when at least this sure:
// below it, it is what the look made of a pattern or of dark text cut out of a light field.
inline constexpr float kMinAddedConfidence = 0.7F;

// A second look's line replaces first-look lines only when at least this sure itself: a
// doubtful address read at 0.3 is still better than the look's garbage of the same confidence.
inline constexpr float kMinReplacingConfidence = 0.5F;

// Merges the lines of a second look at part of the image into those of the first. A candidate
// clear of every existing line is added when it is at least kMinAddedConfidence sure; one that
// overlaps existing lines replaces them when each of them is doubtful (below
// kDoubtfulBelowConfidence) and less confident than it, and it is at least
// kMinReplacingConfidence sure, and is dropped otherwise. A word of a
// replacing line that the first reading had with accents or another letter case ("Zürich" for
// "Zurich", "fine" for "Fine") keeps the first reading's form: the second look sees strokes
// without their faint marks and cannot tell better. For the same reason a replacing line whose
// letters and digits are those of the lines it replaces (folded, punctuation aside) takes their
// text, without words of no letter or digit at its ends. Candidates that overlap one and the same
// line and no other are first joined into one: the second look splits where it lost a dash.
void mergeSecondLook(std::vector<PixelLine>& lines, const std::vector<PixelLine>& candidates);

// `text` lower-cased (ASCII) with the accents of Latin letters (U+00C0 to U+017F) removed: "Zürich"
// and "zurich" fold alike. Other characters stay as they are.
[[nodiscard]] std::string foldAccentsAndCase(std::string_view text);

// Whether `text` holds an ASCII letter or digit or any non-ASCII character. Words without one
// are what the engine makes of icons and patterns.
[[nodiscard]] bool hasLetterOrDigit(std::string_view text);

// Converts a box in the engine's pixels (an image `scale` times the original) into a normalised
// lower-left-origin box of the original `width` x `height` image, clamped to 0..1.
[[nodiscard]] RecognisedLine normalise(const PixelLine& line, double scale, int width, int height);

}  // namespace platform::ocr_layout
