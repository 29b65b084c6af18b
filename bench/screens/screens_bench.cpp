// The naming side of the screenshot corpus.
//
//   screens_bench ideal TRUTH.json     adds to every entry the names that the programs' own
//                                      naming gives on its truth lines (rewrites the file)
//   screens_bench read IMAGE...        recognises each image once and prints one JSON line per
//                                      image: the recognised lines with their boxes, snapglyph's
//                                      menu-bar application, window title and name, and
//                                      snapwarden's name and method on the same lines
//
// The truth lines are handed to the naming code exactly as the recogniser hands over its own:
// a box per line, normalised to the image with the origin at the lower-left corner, in reading
// order; so a name that differs from the ideal one differs because of what was recognised.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/ocr.h"
#include "snapglyph/extract_text.h"
#include "snapglyph/screen_regions.h"
#include "snapglyph/text_region.h"
#include "snapwarden/naming.h"
#include "snapwarden/recognition.h"

namespace {

using nlohmann::ordered_json;

ordered_json optionalJson(const std::optional<std::string>& value) {
    return value ? ordered_json(*value) : ordered_json(nullptr);
}

// What both programs make of one recognition: the same lines go to snapglyph's and snapwarden's
// naming, as each program's own recognition step would pass them.
ordered_json nameLines(const platform::RecognitionResult& result) {
    ordered_json out;
    std::vector<snapglyph::TextRegion> regions;
    const snapglyph::OCRResult named = snapglyph::extractText(
        "screen.png", [&result, &regions](const std::filesystem::path&) {
            for (const platform::RecognisedLine& line : result.lines) {
                if (line.text.empty()) continue;
                regions.push_back(snapglyph::makeTextRegion(
                    line.text, line.confidence,
                    snapglyph::Rect{line.x, line.y, line.width, line.height},
                    static_cast<double>(result.imageHeight)));
            }
            return result;
        });
    out["snapglyph"] = named.suggestedName;
    out["elements"] = named.detectedElements;
    out["app"] = optionalJson(snapglyph::extractAppFromMenuBar(regions));
    out["title"] = optionalJson(snapglyph::extractWindowTitle(regions));
    if (const auto warden = snapwarden::toOcrResult(result)) {
        const snapwarden::SmartName smart =
            snapwarden::generateSmartName(warden->regions, warden->allText);
        out["snapwarden"] = smart.name;
        out["snapwardenMethod"] = smart.method;
    } else {
        out["snapwarden"] = nullptr;
        out["snapwardenMethod"] = nullptr;
    }
    return out;
}

// Truth lines as the recogniser would deliver them: boxes in pixels from the top-left corner
// become normalised boxes from the lower-left corner. A recogniser boxes the ink, not the line
// box of the layout (a third taller), and the naming rules compare heights with fixed shares
// of the image: the ink box is taken where the truth has one.
platform::RecognitionResult truthAsRecognition(const ordered_json& entry) {
    platform::RecognitionResult result;
    result.status = platform::RecognitionStatus::Ok;
    result.imageWidth = entry.at("width").get<int>();
    result.imageHeight = entry.at("height").get<int>();
    const double w = result.imageWidth;
    const double h = result.imageHeight;
    for (const ordered_json& line : entry.at("lines")) {
        const ordered_json& box = line.contains("ink") ? line.at("ink") : line.at("box");
        const double left = box[0].get<double>();
        const double top = box[1].get<double>();
        const double width = box[2].get<double>();
        const double height = box[3].get<double>();
        platform::RecognisedLine recognised;
        recognised.text = line.at("text").get<std::string>();
        recognised.confidence = 1.0F;
        recognised.x = left / w;
        recognised.y = 1.0 - (top + height) / h;
        recognised.width = width / w;
        recognised.height = height / h;
        result.lines.push_back(recognised);
    }
    return result;
}

int ideal(const std::string& file) {
    ordered_json corpus;
    {
        std::ifstream in(file);
        corpus = ordered_json::parse(in, nullptr, false);
    }
    if (!corpus.is_array()) {
        std::cerr << "cannot read " << file << "\n";
        return 1;
    }
    for (ordered_json& entry : corpus) {
        entry["ideal"] = nameLines(truthAsRecognition(entry));
    }
    std::ofstream out(file);
    out << corpus.dump(1, ' ', false) << "\n";
    return out ? 0 : 1;
}

int read(int argc, char** argv) {
    platform::TextRecogniser recogniser;
    for (int i = 2; i < argc; ++i) {
        const platform::RecognitionResult result = recogniser.recognise(argv[i]);
        ordered_json out;
        out["image"] = argv[i];
        out["status"] = static_cast<int>(result.status);
        ordered_json lines = ordered_json::array();
        for (const platform::RecognisedLine& line : result.lines) {
            // Boxes back in pixels from the top-left corner, like the truth's.
            const double w = result.imageWidth;
            const double h = result.imageHeight;
            lines.push_back({{"text", line.text},
                             {"box",
                              {line.x * w, (1.0 - line.y - line.height) * h, line.width * w,
                               line.height * h}}});
        }
        out["lines"] = lines;
        out["named"] = nameLines(result);
        std::cout << out.dump(-1, ' ', false, ordered_json::error_handler_t::replace) << "\n";
        std::cout.flush();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "ideal" && argc == 3) return ideal(argv[2]);
    if (command == "read" && argc >= 3) return read(argc, argv);
    std::cerr << "usage: screens_bench ideal TRUTH.json | screens_bench read IMAGE...\n";
    return 2;
}
