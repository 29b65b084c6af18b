#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "names/ner_words.h"

// The lines of a text and what they are: headlines, all-lower-case lines, code lines (nothing on
// them is a name, except in string literals), CSV exports (header cells are no names, the cells
// under them have the kind of their column) and "Label: value" fields. The rules read these
// marks; the document also gives them the tests between neighbouring words.
namespace names::tagger {

struct Line {
    bool headline = false;   // capitalisation tells nothing: a title, a file name, a heading
    bool lowercase = false;  // no upper-case letter at all
    bool code = false;
};

struct Document {
    std::string_view text;
    std::vector<Word> words;
    std::vector<Line> lines;
};

[[nodiscard]] inline bool hasNewline(std::string_view s) {
    return s.find('\n') != std::string_view::npos;
}

// The base of a pass over a document: its words and the tests between neighbours.
class DocumentPass {
   protected:
    explicit DocumentPass(Document& document)
        : text_(document.text), words_(document.words), lines_(document.lines) {}

    std::string_view gap(std::size_t i) const {
        return text_.substr(words_[i].end, words_[i + 1].begin - words_[i].end);
    }
    // The two words stand side by side on one line, with only spaces between them.
    bool spaced(std::size_t i) const {
        if (i + 1 >= words_.size()) return false;
        const std::string_view g = gap(i);
        return !g.empty() && g.size() <= 3 && g.find_first_not_of(" \t") == std::string_view::npos;
    }
    // Joined as parts of one name: "Coca-Cola", "AT&T", "Marks & Spencer", "N.A.".
    bool joined(std::size_t i) const {
        if (i + 1 >= words_.size()) return false;
        const std::string_view g = gap(i);
        return !g.empty() && g.size() <= 3 &&
               g.find_first_not_of(" \t-&.'") == std::string_view::npos;
    }
    bool commaOrSpaced(std::size_t i) const {
        if (i + 1 >= words_.size()) return false;
        const std::string_view g = gap(i);
        return !g.empty() && g.size() <= 3 && g.find_first_not_of(" \t,") == std::string_view::npos;
    }
    bool usable(std::size_t i) const { return i < words_.size() && !words_[i].decided; }
    void set(std::size_t i, NameType type) {
        words_[i].decided = true;
        words_[i].type = type;
    }

    std::string_view text_;
    std::vector<Word>& words_;
    std::vector<Line>& lines_;
};

// Lines, sentence starts and headlines; code lines and code-like chunks (addresses, paths,
// identifiers) block their words. Runs before the lexicon look-up.
void markLines(Document& document);

// CSV header rows and "Label:" fields: labels and headers are blocked, the values under a label
// of a known kind get that kind (a property's value is blocked), a lone name before a colon
// opening a chat line is a speaker. Hyphenated identifiers of lower-case text are blocked too.
// Needs the lexicon flags of the words.
void markDocumentStructure(Document& document);

}  // namespace names::tagger
