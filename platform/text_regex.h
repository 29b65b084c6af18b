#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// ICU regular expressions over UTF-8 strings. Bytes that are not valid UTF-8 are read as
// U+FFFD.

namespace platform {

// Byte range [begin, end) of a match or of one capture group within the searched text.
struct TextRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct RegexMatch {
    TextRange whole;
    std::vector<std::optional<TextRange>> groups;  // groups[0] is capture group 1
};

// A text converted once to ICU's own UTF-16 form. Counting many expressions over one long text
// runs several times faster on it than through a UTF-8 view, which ICU walks a chunk at a time.
class Utf16Text {
   public:
    explicit Utf16Text(std::string_view utf8);

   private:
    friend class Regex;
    std::u16string units_;
};

// A compiled ICU regular expression. Matching reuses internal state, so one object must not
// be used by two threads at once; give each thread its own.
class Regex {
   public:
    // nullopt when the pattern does not compile.
    [[nodiscard]] static std::optional<Regex> compile(std::string_view pattern,
                                                      bool caseInsensitive);

    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;
    ~Regex();

    // Non-overlapping matches over the whole text, scanning from its start.
    [[nodiscard]] std::size_t countMatches(std::string_view text) const;
    [[nodiscard]] std::size_t countMatches(const Utf16Text& text) const;
    // The first match, with byte offsets into `text`.
    [[nodiscard]] std::optional<RegexMatch> firstMatch(std::string_view text) const;
    // Every non-overlapping match, in order.
    [[nodiscard]] std::vector<RegexMatch> allMatches(std::string_view text) const;
    // True when the whole text matches (ICU's "matches", not "find").
    [[nodiscard]] bool matchesWhole(std::string_view text) const;

   private:
    struct Impl;
    explicit Regex(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
