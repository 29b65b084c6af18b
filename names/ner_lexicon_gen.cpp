// Build step: turns the lexicon text file (key, tab, flag letters per line) into a C++ source
// holding a read-only open-addressing hash table of key fingerprints and flags, so that programs
// load and parse nothing at start-up. The keys are folded again here with the tagger's own
// folding.
//
//   ner_lexicon_gen <lexicon.tsv> <out.cpp>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "names/ner_lexicon.h"
#include "names/ner_text.h"

namespace {

std::string foldKey(const std::string& key) {
    std::string out;
    std::size_t start = 0;
    while (start <= key.size()) {
        std::size_t end = key.find(' ', start);
        if (end == std::string::npos) end = key.size();
        if (end > start) {
            if (!out.empty()) out.push_back(' ');
            out += names::foldForLookup(std::string_view(key).substr(start, end - start));
        }
        start = end + 1;
    }
    return out;
}

// Printable characters stay as they are and every other byte becomes a three-digit octal
// escape, which cannot run into the next character: large literals compile in seconds.
void writeLiteral(std::ostream& out, const std::string& bytes) {
    std::size_t column = 0;
    out << '"';
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7f && ch != '"' && ch != '\\' && ch != '?') {
            out << ch;
            ++column;
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out << escape;
            column += 4;
        }
        if (column >= 120) {
            out << "\"\n\"";
            column = 0;
        }
    }
    out << '"';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ner_lexicon_gen <lexicon.tsv> <out.cpp>\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "ner_lexicon_gen: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::map<std::string, std::uint16_t> entries;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const std::string key = foldKey(line.substr(0, tab));
        if (key.empty()) continue;
        std::uint16_t flags = 0;
        for (const char letter : line.substr(tab + 1)) {
            const std::size_t bit = names::kLexiconFlagLetters.find(letter);
            if (bit != std::string_view::npos)
                flags = static_cast<std::uint16_t>(flags | (1u << bit));
        }
        entries[key] |= flags;
    }

    // Load factor 0.75: a look-up of an absent word probes a few slots, all on one page.
    const auto slotCount = static_cast<std::uint32_t>(entries.size() * 4 / 3 + 1);
    std::string slots(std::size_t{slotCount} * names::kLexiconSlotBytes, '\0');
    for (const auto& [key, flags] : entries) {
        const std::uint64_t hash = names::lexiconHash(key);
        const std::uint64_t fingerprint = names::lexiconFingerprint(hash);
        std::uint32_t slot = names::lexiconSlot(hash, slotCount);
        auto occupied = [&](std::uint32_t s) {
            for (std::size_t i = 0; i < names::kLexiconSlotBytes; ++i) {
                if (slots[std::size_t{s} * names::kLexiconSlotBytes + i] != '\0') return true;
            }
            return false;
        };
        while (occupied(slot)) slot = slot + 1 == slotCount ? 0 : slot + 1;
        const std::uint64_t value = (fingerprint << names::kLexiconFlagBits) | flags;
        for (std::size_t i = 0; i < names::kLexiconSlotBytes; ++i) {
            slots[std::size_t{slot} * names::kLexiconSlotBytes + i] =
                static_cast<char>((value >> (8 * i)) & 0xff);
        }
    }

    // Every key must be found with its own flags: a key whose fingerprint another key's slot
    // shares on its probe path would not be.
    for (const auto& [key, flags] : entries) {
        const std::uint64_t hash = names::lexiconHash(key);
        std::uint32_t slot = names::lexiconSlot(hash, slotCount);
        for (;;) {
            std::uint64_t value = 0;
            for (std::size_t i = names::kLexiconSlotBytes; i-- > 0;) {
                value = (value << 8) | static_cast<unsigned char>(
                                           slots[std::size_t{slot} * names::kLexiconSlotBytes + i]);
            }
            if ((value >> names::kLexiconFlagBits) == names::lexiconFingerprint(hash)) {
                if ((value & ((1u << names::kLexiconFlagBits) - 1)) != flags) {
                    std::cerr << "ner_lexicon_gen: \"" << key
                              << "\" meets another key's fingerprint first; change the hash\n";
                    return 1;
                }
                break;
            }
            slot = slot + 1 == slotCount ? 0 : slot + 1;
        }
    }

    std::ofstream out(argv[2]);
    out << "// Generated by ner_lexicon_gen from names/data/lexicon.tsv; do not edit.\n"
        << "#include <cstdint>\n"
        << "extern const char kNerLexiconSlots[];\n"
        << "extern const std::uint32_t kNerLexiconSlotCount;\n"
        << "const std::uint32_t kNerLexiconSlotCount = " << slotCount << "u;\n"
        << "const char kNerLexiconSlots[] =\n";
    writeLiteral(out, slots);
    out << ";\n";
    out.close();
    if (!out) {
        std::cerr << "ner_lexicon_gen: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
