#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ocr_decode.h"
#include "platform/ocr_layout.h"

// Tells the engine's words that are pictures from those that are text. The engine reads every
// mark it is shown as letters: a title bar's window buttons come out as "eee" or "eco", a
// favicon before a tab title as "@", "®" or "oO". What gives them away is their ink: solid
// discs and blocks, or a mark of another colour and size than the text beside it.
namespace platform::ocr_graphics {

using ocr_decode::GreyImage;
using ocr_layout::PixelBox;

// Only words this short can be pictures: an icon reads as one to three symbols.
inline constexpr int kMaxPictureSymbols = 3;
// Ink is what is this much darker (grey levels) than the ground around a word; the engine's
// image is dark text on a light ground, dark themes inverted.
inline constexpr int kInkContrast = 35;
// A mark is solid when a square of this share of its smaller side fits inside its ink: a
// filled disc (0.71) or block, never a letter's stroke (bold letters reach about 0.5).
inline constexpr double kSolidThickness = 0.6;
// ... and it counts only when its smaller side is at least this share of the line's height:
// full stops and the dot of an "i" are solid too.
inline constexpr double kSolidMinShareOfLine = 0.3;
// A symbol before a title is an icon when it stands this much taller than the text after it
// (a 16-pixel favicon before 13-pixel type without descenders is 1.7 times as tall) ...
inline constexpr double kIconTallerThanText = 1.3;
// ... or when its ink is this many grey levels lighter or darker than the text's and it stands
// at least kIconAboveText as tall.
inline constexpr int kIconOtherInk = 60;
inline constexpr double kIconAboveText = 1.1;

// A short word alone on its piece of line with a confidence below this is a picture: real
// labels ("OK", "#", "Q3") are read at 0.9, outlined buttons at 0.2, a player's skip and pause
// buttons ("lid", "i") and other lone icons at 0.3 to 0.5.
inline constexpr float kMinLoneWordConfidence = 0.5F;

// A word longer than kMaxPictureSymbols is still measured when the engine is this unsure of it:
// a row of window buttons at twice the scale comes out as six symbols ("ee°0e8") read at 0.2,
// and nothing that is mostly solid ink is text, however sure or unsure the engine is.
inline constexpr float kDoubtfulPictureConfidence = 0.5F;
// ... and up to this many symbols: three discs never make more.
inline constexpr int kMaxDoubtfulPictureSymbols = 8;

// A piece of line made only of words of one or two symbols, at least two of them and one
// without a letter or digit, that the engine reads with a mean confidence below this is a row
// of toolbar icons ("oO <" for a sidebar toggle and a back chevron, "<> G" for back, forward
// and reload): short labels read as text ("OK", "Q3") come at 0.9.
inline constexpr float kMinShortRowConfidence = 0.8F;

// A word of one or two symbols without a letter or digit of any script that the engine reads
// below this, and that stands as tall as the text beside it and as wide as tall
// (kIconMarkMinWidth of its height), or kIconMarkTallerThanText times that text's height, is an
// icon among text: a favicon between two tabs ("&" at 0.15, "()" at 0.68), one before a tab
// title ("@®" at 0.66 and 0.84, "®" at 0.52), a bar beside a menu bar's logo ("=" at 0.5, twice
// the menu's height). Punctuation of text is narrower ("&"; "#" before a channel's name, 19 by
// 23 pixels), flatter ("—", "...") or read surer.
inline constexpr float kMaxIconMarkConfidence = 0.9F;
inline constexpr double kIconMarkMinWidth = 0.95;
inline constexpr double kIconMarkTallerThanText = 1.5;
// ... and in both cases its top stands this share of the text's height above the text's top (a
// favicon 3 to 7 pixels above tab titles boxed 20 to 24 tall): a code line's "';" is as wide and
// as tall as an icon, but its quote rises no higher than the letters.
inline constexpr double kIconMarkRise = 0.1;

// One or two letters before a title that rise above the title's capitals by this share of its
// height, and reach down as far as it does, are an icon drawn as a letter (a document's "B",
// 6 to 7 pixels above type boxed 24 tall; the engine may read it at 0.9).
inline constexpr double kLetterIconRise = 0.2;

// A word with ASCII letters or digits whose box is less tall than this (in the engine's pixels,
// where a 1x screenshot is already doubled) is a rule, a border or a tab's underline: the smallest
// lower-case text on a screen stands about 10 pixels tall there.
inline constexpr int kMinTextHeight = 6;

// One connected mark of ink inside a word's box.
struct InkMark {
    PixelBox box;        // in the image's pixels
    int pixels = 0;      // how many are ink
    int thickness = 0;   // the side of the largest square of ink inside it
    int inkLevel = 255;  // its grey level farthest from the ground (its colour, in grey)
};

// The marks of ink inside `box` of `image` (8-connected), against the ground measured on the
// box's border.
[[nodiscard]] std::vector<InkMark> inkMarks(const GreyImage& image, const PixelBox& box);

// The number of characters (code points) of UTF-8 `text`.
[[nodiscard]] int symbolCount(std::string_view text);

// Within a word, a run of columns without ink at least this many heights of the word's box wide
// is a space the engine missed: bold menu-bar names ("Ajustes del Sistema") come back as one
// word whose spaces are ink gaps of 0.22 to 0.3 heights (descenders included), while gaps
// between two letters of a proportional word stay below 0.21; narrow monospaced letters ("r",
// "t") may stand as far apart, which the split itself guards against (see
// ocr_layout::splitAtMissedSpaces).
inline constexpr double kMissedSpaceInWordHeights = 0.22;
// Only words at least this long are looked at: a missed space joins two words.
inline constexpr int kMinJoinedWordSymbols = 6;

// The centres of the runs of columns inside `box` of `image`, between its first and last
// columns of ink, that hold no ink and are at least kMissedSpaceInWordHeights of the box's
// height wide; left to right.
[[nodiscard]] std::vector<int> missedSpaces(const GreyImage& image, const PixelBox& box);

// Removes from `line` the words that are pictures: a word with ASCII letters or digits flatter than
// kMinTextHeight, a short or doubtful word made mostly of solid marks (window buttons, avatars,
// filled icons), a short word standing alone that the engine reads with hardly any confidence,
// a word of one or two symbols at the start of a piece whose ink is taller or of another grey
// than the word after it, or that the engine hardly recognised (an icon or a chevron before a
// title), an icon among text (see kMaxIconMarkConfidence), and a doubtful piece of words of one
// or two symbols only (a row of toolbar icons). When words go, the line's height becomes no
// more than its tallest kept word's, so that the gaps the icons left part the line.
// `image` is what the engine read, in the same pixels as the words' boxes.
void dropPictures(ocr_layout::EngineLine& line, const GreyImage& image);

// The engine boxes a 1x screenshot's lines on the page scaled up twice, where the scaling's blur
// makes a line half a pixel taller or shorter than its ink, and which of two title lines is the
// taller then depends on the blur. A line's box is fitted to its ink in the image at its own size:
// the pixels that differ from the ground (the grey most common on the border of the box, grown
// by kFitGrowth pixels) by kFitInkShare of the strongest contrast there and by kFitMinContrast grey
// levels. An edge moves by at most kFitMaxMove pixels of that image, and not where ink lies on
// that grown border (it runs on beyond the box: a neighbour, a bar's edge); a line whose ink is
// too faint, or that would move further, keeps the engine's box.
inline constexpr double kFitInkShare = 0.4;
inline constexpr int kFitMinContrast = 24;
inline constexpr int kFitMaxMove = 2;
// The engine's box may end a pixel short of the ink (the last row of a parenthesis or a
// descender): grown by one pixel only, the box would find that row on its border and keep the
// engine's edge.
inline constexpr int kFitGrowth = 2;

// Fits the boxes of `lines` (in page pixels, `scale` page pixels per pixel of `image`) to their
// ink in `image`, the picture at its own size.
void fitLinesToInk(std::vector<ocr_layout::PixelLine>& lines, const GreyImage& image, double scale);

// The darkest grey inside `box` of `image` (255 for a box outside it): the colour of a word's
// ink, as the engine's image is dark text on a light ground.
[[nodiscard]] int darkestGrey(const GreyImage& image, const PixelBox& box);

// A cut of a picture, and where it lies in the picture.
struct ImagePart {
    GreyImage image;
    int left = 0;
    int top = 0;
};

// The part of `image` inside `box` (which lies inside the image).
[[nodiscard]] ImagePart cutOut(const GreyImage& image, const PixelBox& box);

// The screen's top row (a menu bar's) holds the lines whose middle is in this share of the
// screen's height.
inline constexpr double kTopRowShare = 0.04;
// Room left around the cut: the engine misreads a word that fills its picture.
inline constexpr int kTopRowRoom = 16;

// The start of the screen's top row in `page`, up to the first line of `read` there, when ink
// before that line spans more than the row is tall (a logo alone does not); nothing otherwise.
// A menu bar's most telling word, the application's bold name, stands there beside the logo,
// and the engine, reading the whole page, now and then takes it for a picture ("Finder" came
// out "ler" and was dropped) while it reads the row's start alone right.
[[nodiscard]] std::optional<ImagePart> unreadTopRowStart(
    const GreyImage& page, const std::vector<ocr_layout::PixelLine>& read);

}  // namespace platform::ocr_graphics
