#include "names/ner.h"

#include "names/ner_lexicon.h"
#include "names/ner_lines.h"
#include "names/ner_rules.h"
#include "names/ner_words.h"

namespace names {

std::vector<NameToken> tagNames(std::string_view text) {
    using namespace tagger;
    Document document{text, splitWords(text), {}};
    markLines(document);
    for (Word& w : document.words) {
        if (w.blocked || w.hasDigit) {
            w.decided = true;
        } else if (!w.lower || document.lines[w.line].lowercase) {
            // A lower-case word in text that has capitals is never a name nor starts one, so it
            // needs no look-up; each look-up touches pages of the table, which a short run of
            // the program pays for.
            w.flags = lexiconFlags(w.key);
        }
    }
    markDocumentStructure(document);
    applyRules(document);
    std::vector<NameToken> out;
    out.reserve(document.words.size());
    for (const Word& w : document.words) {
        // A person's name ends before a possessive ("Callum's class"); a business keeps it
        // ("McDonald's").
        std::size_t end = w.end;
        // A Turkish case ending is no part of the name ("Bursa'ya").
        if (w.type != NameType::None && w.nameLength > 0) end = w.begin + w.nameLength;
        if (w.type == NameType::Person) {
            const std::string_view raw = text.substr(w.begin, w.end - w.begin);
            if (raw.size() > 2 && (raw.ends_with("'s") || raw.ends_with("'S"))) {
                end -= 2;
            } else if (raw.size() > 4 && raw.ends_with("\u2019s")) {
                end -= 4;
            }
        }
        out.push_back({w.begin, end, w.type});
    }
    return out;
}

}  // namespace names
