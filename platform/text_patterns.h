#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

// A fixed list of case-insensitive ICU regular expressions that are counted together over one
// text. The text is converted to UTF-16 once and every expression runs on ICU's in-memory
// UTF-16 path, several times faster than matching through a UTF-8 text provider. Matching
// reuses internal state, so one object must not be used by two threads at once.
class PatternCounter {
   public:
    // A pattern that does not compile is kept as a slot that never matches.
    explicit PatternCounter(const std::vector<std::string_view>& patterns);
    PatternCounter(const PatternCounter&) = delete;
    PatternCounter& operator=(const PatternCounter&) = delete;
    ~PatternCounter();

    // Non-overlapping matches of each pattern over the whole text, scanning from its start,
    // in the order of the patterns. Bytes that are not UTF-8 are read as U+FFFD.
    [[nodiscard]] std::vector<std::size_t> countMatches(std::string_view text) const;

    [[nodiscard]] bool compiled(std::size_t index) const;

   private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
