// Scores the name tagger on texts with token tags (one JSON object per line:
// {"text": ..., "tokens": [[token, "person"|"org"|"place"|null], ...]}).
//
//   ner_eval <set.jsonl>... [--errors] [--time] [--show] [--no-numbers]
//
// --errors lists the tokens tagged wrongly, --time measures the tagger, --show lists what it tags,
// --no-numbers leaves out reference tokens that hold a digit (house numbers and postcodes, which
// one set tags as places and another not).
//
// Token-level precision, recall and F1 over the tagged tokens: a token counts as found when the
// tagger gives it the same type as the reference. The reference tokens fix the tokenisation;
// each takes the type of the tagger's token that covers its first byte. A reference token that no
// word token of the tagger overlaps is punctuation ("&", "–" inside a company name): the tagger
// reports word tokens only, so such a token is not scored.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "names/ner.h"

namespace {

std::string typeName(names::NameType type) {
    switch (type) {
        case names::NameType::Person:
            return "person";
        case names::NameType::Organisation:
            return "org";
        case names::NameType::Place:
            return "place";
        case names::NameType::None:
            break;
    }
    return "-";
}

struct Counts {
    long truePositives = 0;
    long falsePositives = 0;
    long falseNegatives = 0;

    void add(const std::string& gold, const std::string& got) {
        if (gold != "-" && got == gold) ++truePositives;
        if (got != "-" && got != gold) ++falsePositives;
        if (gold != "-" && got != gold) ++falseNegatives;
    }
};

void printCounts(const char* label, const Counts& c) {
    const long found = c.truePositives + c.falsePositives;
    const long wanted = c.truePositives + c.falseNegatives;
    const double precision = found == 0 ? 1.0 : double(c.truePositives) / double(found);
    const double recall = wanted == 0 ? 1.0 : double(c.truePositives) / double(wanted);
    const double f1 = precision + recall == 0 ? 0 : 2 * precision * recall / (precision + recall);
    std::printf("%-7s tp %4ld  fp %4ld  fn %4ld  precision %.3f  recall %.3f  F1 %.3f\n", label,
                c.truePositives, c.falsePositives, c.falseNegatives, precision, recall, f1);
}

// Per type: a token counts against a type when either side gives it that type.
struct TypeCounts {
    Counts person;
    Counts org;
    Counts place;

    void add(const std::string& gold, const std::string& got) {
        for (auto [name, counts] :
             {std::pair{"person", &person}, std::pair{"org", &org}, std::pair{"place", &place}}) {
            const std::string g = gold == name ? gold : "-";
            const std::string t = got == name ? got : "-";
            counts->add(g, t);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    bool showErrors = false;
    bool time = false;
    bool show = false;
    bool noNumbers = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--errors")
            showErrors = true;
        else if (arg == "--time")
            time = true;
        else if (arg == "--show")
            show = true;
        else if (arg == "--no-numbers")
            noNumbers = true;
        else
            files.push_back(arg);
    }
    if (files.empty()) {
        std::cerr << "usage: ner_eval <set.jsonl>... [--errors] [--time] [--show] [--no-numbers]\n";
        return 2;
    }
    Counts all;
    TypeCounts byType;
    long punctuation = 0;
    long numbers = 0;
    std::vector<std::string> texts;
    for (const std::string& file : files) {
        std::ifstream in(file);
        if (!in) {
            std::cerr << "cannot read " << file << "\n";
            return 1;
        }
        std::string line;
        int lineNumber = 0;
        while (std::getline(in, line)) {
            ++lineNumber;
            if (line.empty()) continue;
            const nlohmann::json doc = nlohmann::json::parse(line, nullptr, false);
            if (doc.is_discarded() || !doc.contains("text") || !doc.contains("tokens")) {
                std::cerr << file << ":" << lineNumber << ": not a tagged text\n";
                return 1;
            }
            const std::string text = doc["text"].get<std::string>();
            texts.push_back(text);
            const std::vector<names::NameToken> predicted = names::tagNames(text);
            if (show) {
                std::string tagged;
                for (const names::NameToken& p : predicted) {
                    if (p.type == names::NameType::None) continue;
                    tagged.append(" ").append(text, p.begin, p.end - p.begin);
                    tagged.append("/").append(typeName(p.type));
                }
                std::string shown = text.substr(0, 70);
                for (char& c : shown)
                    if (c == '\n') c = '|';
                if (!tagged.empty()) std::cout << shown << "\n   " << tagged << "\n";
            }
            std::size_t cursor = 0;
            std::string errors;
            for (const auto& token : doc["tokens"]) {
                const std::string word = token[0].get<std::string>();
                const std::string gold = token[1].is_null() ? "-" : token[1].get<std::string>();
                const std::size_t at = text.find(word, cursor);
                if (at == std::string::npos) {
                    std::cerr << file << ":" << lineNumber << ": token not in text: " << word
                              << "\n";
                    return 1;
                }
                cursor = at + word.size();
                bool wordToken = false;
                for (const names::NameToken& p : predicted) {
                    wordToken = wordToken || (p.begin < at + word.size() && p.end > at);
                }
                if (!wordToken) {
                    ++punctuation;
                    continue;
                }
                if (noNumbers && word.find_first_of("0123456789") != std::string::npos) {
                    ++numbers;
                    continue;
                }
                std::string got = "-";
                for (const names::NameToken& p : predicted) {
                    if (p.begin <= at && at < p.end) {
                        got = typeName(p.type);
                        break;
                    }
                }
                all.add(gold, got);
                byType.add(gold, got);
                if (got != gold) {
                    errors.append(" ").append(word).append("[").append(gold);
                    errors.append("->").append(got).append("]");
                }
            }
            if (showErrors && !errors.empty()) {
                std::string shown = text.substr(0, 70);
                for (char& c : shown)
                    if (c == '\n') c = '|';
                std::cout << file.substr(file.find_last_of('/') + 1) << ":" << lineNumber << " "
                          << shown << "\n   " << errors << "\n";
            }
        }
    }
    std::printf("texts %zu  (not scored: %ld punctuation tokens", texts.size(), punctuation);
    if (noNumbers) std::printf(", %ld tokens with digits", numbers);
    std::printf(")\n");
    printCounts("all", all);
    printCounts("person", byType.person);
    printCounts("org", byType.org);
    printCounts("place", byType.place);
    if (time) {
        constexpr int kRounds = 200;
        std::size_t bytes = 0;
        std::size_t sink = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0; round < kRounds; ++round) {
            for (const std::string& text : texts) {
                sink += names::tagNames(text).size();
                if (round == 0) bytes += text.size();
            }
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%.2f us per text on average (%zu texts, %zu bytes; %zu tokens)\n",
                    seconds * 1e6 / double(kRounds * texts.size()), texts.size(), bytes,
                    sink / kRounds);
    }
    return 0;
}
