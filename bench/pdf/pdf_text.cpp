// Prints the page texts sortbeam reads from each PDF named on the command line: for each file a
// line "== PATH", then each of its first three pages' text (or "(none)") followed by a form feed
// and a line feed; "(unreadable)" for a file that does not open.
#include <cstdio>
#include <string>

#include "names/ner_lexicon.h"
#include "platform/pdf.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::printf("== %s\n", argv[i]);
        const auto pages = platform::pdfPageTexts(argv[i], 3, names::isKnownWord);
        if (!pages) {
            std::printf("(unreadable)\n");
            continue;
        }
        for (const auto& page : *pages) {
            std::printf("%s\f\n", page ? page->c_str() : "(none)");
        }
    }
    return 0;
}
