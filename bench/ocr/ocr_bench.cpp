// Recognition quality and cost on the screenshot corpus, side by side with the plain
// `tesseract IMAGE stdout` command and with the strongest plain command, sparse text on one
// thread (`OMP_THREAD_LIMIT=1 tesseract IMAGE stdout --psm 11`).
//
//   ocr_bench quality CORPUS.json IMAGES_DIR        character error rates, menu-bar application
//                                                   and window title per image and per group
//   ocr_bench time CORPUS.json IMAGES_DIR ROUNDS CMD...
//                                                   whole-process time of CMD IMAGE against
//                                                   the single-threaded --psm 11 command,
//                                                   alternating
//   ocr_bench recognise IMAGE...                    one process recognising, lines on stdout
//
// The menu-bar application and window title are read with simple stand-ins for the naming
// rules: the first line left to right in the top 4 % that is not a menu, clock or date, and
// the tallest line whose centre lies 4 to 10 % below the top.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ocr.h"

// Handed to posix_spawnp in run, so every spawned command inherits this process's environment.
extern char** environ;

namespace {

using nlohmann::json;

// One corpus image. app and title stay empty when the corpus field is not a string, and quality
// then leaves the image out of that field's counts.
struct Entry {
    std::string image;
    std::string group;
    std::optional<std::string> app;
    std::optional<std::string> title;
    // The corpus lines, each followed by a newline. The error-rate functions collapse all white
    // space, so the newlines only separate words.
    std::string expectedText;
};

// The plain command at its strongest: sparse text, one thread (libgomp's team of one thread per
// core only busy-waits on a shared machine).
std::vector<std::string> sparseCommand(const std::string& image) {
    // The first argument is env, so posix_spawnp finds env on PATH, and env sets OMP_THREAD_LIMIT
    // before it starts tesseract.
    return {"env", "OMP_THREAD_LIMIT=1", "tesseract", image, "stdout", "--psm", "11"};
}

// Null, a number or any other non-string value maps to nullopt rather than throwing.
std::optional<std::string> optionalString(const json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return std::nullopt;
}

// The entries of the corpus whose images are present: the repository keeps a subset, render.sh
// and capture-x11.sh make the rest.
std::vector<Entry> readCorpus(const std::string& file, const std::string& imagesDir) {
    std::ifstream in(file);
    // Parsing without exceptions turns a malformed file into a discarded value, which is not an
    // array and so takes the error path below.
    const json corpus = json::parse(in, nullptr, false);
    std::vector<Entry> entries;
    if (!corpus.is_array()) {
        std::cerr << "cannot read " << file << "\n";
        return entries;
    }
    for (const json& item : corpus) {
        Entry entry;
        entry.image = item.value("image", "");
        entry.group = item.value("group", "");
        entry.app = optionalString(item["app"]);
        entry.title = optionalString(item["title"]);
        for (const json& line : item["lines"]) {
            entry.expectedText += line.get<std::string>() + "\n";
        }
        std::error_code ec;
        // The error_code overload reports an unreadable path as missing instead of throwing.
        if (!std::filesystem::exists(imagesDir + "/" + entry.image, ec)) {
            std::printf("%-28s missing: run render.sh and capture-x11.sh\n", entry.image.c_str());
            continue;
        }
        entries.push_back(entry);
    }
    return entries;
}

// Stream extraction splits on any run of white space, so empty or all-blank text gives an empty
// vector.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

// Joins with single spaces. Together with words it collapses white space: "  Total\n  12 " becomes
// "Total 12".
std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty()) {
            out += ' ';
        }
        out += part;
    }
    return out;
}

// Levenshtein distance over bytes (the corpus is ASCII).
std::size_t editDistance(const std::string& a, const std::string& b) {
    // Two rolling rows keep memory proportional to b. previous holds the distances from a's first
    // i-1 bytes to every prefix of b.
    std::vector<std::size_t> previous(b.size() + 1);
    std::vector<std::size_t> current(b.size() + 1);
    // The row for the empty prefix of a: reaching b's first j bytes takes j insertions.
    for (std::size_t j = 0; j <= b.size(); ++j) {
        previous[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // A match costs 0 along the diagonal. For "cat" against "cut", only the middle
            // substitution costs, so the distance is 1.
            const std::size_t substitute = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({substitute, previous[j] + 1, current[j - 1] + 1});
        }
        // After the swap, previous holds row i. When a is empty the loop never runs, and the
        // result is the initial row's b.size().
        std::swap(previous, current);
    }
    return previous[b.size()];
}

// Character error rate in reading order, white space collapsed.
double orderedCer(const std::string& expected, const std::string& recognised) {
    // The distance is divided by the reference length, floored at 1. An empty reference therefore
    // yields the recognised length rather than a division by zero. Example: "Total 12" against
    // "Tota1 12" gives 1 / 8 = 0.125. Extra recognised text can push the rate above 1.
    const std::string ref = joined(words(expected));
    return static_cast<double>(editDistance(ref, joined(words(recognised)))) /
           static_cast<double>(std::max<std::size_t>(1, ref.size()));
}

// The same over the words sorted, so that the order in which lines come does not count.
double orderFreeCer(const std::string& expected, const std::string& recognised) {
    // After sorting, "b a" against "a b" scores 0 here but 2 / 3 in reading order, because there
    // two substitutions are needed.
    std::vector<std::string> ref = words(expected);
    std::vector<std::string> hyp = words(recognised);
    std::sort(ref.begin(), ref.end());
    std::sort(hyp.begin(), hyp.end());
    const std::string r = joined(ref);
    return static_cast<double>(editDistance(r, joined(hyp))) /
           static_cast<double>(std::max<std::size_t>(1, r.size()));
}

std::string lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string trimmed(const std::string& text) { return joined(words(text)); }

// Coordinates are fractions of the image with y growing upwards, so a larger centre means nearer
// the top.
double centreY(const platform::RecognisedLine& line) { return line.y + line.height * 0.5; }

std::optional<std::string> menuBarApp(const std::vector<platform::RecognisedLine>& lines) {
    // Compared with the whole lowered, collapsed line, so only a line that is a single menu word
    // is skipped.
    static const std::vector<std::string> menuWords{
        "file",  "edit", "view",    "window",    "help",     "format", "insert",
        "tools", "go",   "history", "bookmarks", "profiles", "tab",    "develop"};
    std::vector<const platform::RecognisedLine*> band;
    for (const auto& line : lines) {
        // The band is strictly above 0.96. A line centred exactly at 0.96 belongs to the title
        // band instead.
        if (centreY(line) > 0.96) {
            band.push_back(&line);
        }
    }
    // Sorts left to right. The stable sort keeps the recogniser's order among lines with equal x.
    std::stable_sort(band.begin(), band.end(), [](auto* a, auto* b) { return a->x < b->x; });
    for (const auto* line : band) {
        const std::string text = trimmed(line->text);
        const std::string low = lower(text);
        // A line is skipped if it is a menu word, shorter than 2 or longer than 30, contains a
        // colon, or contains "am" or "pm" anywhere, inside words too.
        if (std::find(menuWords.begin(), menuWords.end(), low) != menuWords.end() ||
            text.size() < 2 || text.find(':') != std::string::npos ||
            low.find("am") != std::string::npos || low.find("pm") != std::string::npos ||
            text.size() > 30) {
            continue;
        }
        // Keeps the first run of at least two alphanumerics. A shorter run is dropped at the next
        // other character. "A Finder" gives "Finder". "x-y" has no such run, so the whole text is
        // returned.
        std::string word;
        for (char c : text) {
            if (std::isalnum(static_cast<unsigned char>(c))) {
                word += c;
            } else if (word.size() >= 2) {
                break;
            } else {
                word.clear();
            }
        }
        return word.size() >= 2 ? word : text;
    }
    // Reached when the band is empty or every line in it was skipped.
    return std::nullopt;
}

std::optional<std::string> windowTitle(const std::vector<platform::RecognisedLine>& lines) {
    std::vector<const platform::RecognisedLine*> band;
    for (const auto& line : lines) {
        // Centre in (0.9, 0.96], that is, 4 to 10 % below the top.
        if (centreY(line) > 0.9 && centreY(line) <= 0.96) {
            band.push_back(&line);
        }
    }
    // Tallest first. Equal heights keep the recogniser's order.
    std::stable_sort(band.begin(), band.end(),
                     [](auto* a, auto* b) { return a->height > b->height; });
    for (const auto* line : band) {
        const std::string text = trimmed(line->text);
        // The first line, taken tallest first, whose collapsed text is 3 to 60 characters long
        // wins. Shorter and longer lines are passed over.
        if (text.size() >= 3 && text.size() <= 60) {
            return text;
        }
    }
    return std::nullopt;
}

// Whether some line whose centre lies in the title band reads exactly `title`.
bool titleRead(const std::vector<platform::RecognisedLine>& lines, const std::string& title) {
    // Counts a match on any band line, even when windowTitle chose another. Comparing this count
    // with titlesRight separates lines not recognised from lines not chosen.
    return std::any_of(lines.begin(), lines.end(), [&](const platform::RecognisedLine& line) {
        return centreY(line) > 0.9 && centreY(line) <= 0.96 &&
               lower(trimmed(line.text)) == lower(title);
    });
}

// Output and times stay empty and zero when the pipe or the spawn fails.
struct Process {
    std::string output;
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
};

// Runs `args` with standard error on the null device; collects standard output when asked.
Process run(const std::vector<std::string>& args, bool keepOutput) {
    Process result;
    int pipeFds[2] = {-1, -1};
    // A pipe is made only when output is kept. Otherwise pipeFds stays at -1 and is never used.
    if (keepOutput && pipe(pipeFds) != 0) {
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard error goes to the null device, so tesseract's messages never mix with
    // the report.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (keepOutput) {
        // The child's standard output becomes the pipe's write end, and its copy of the read end
        // is closed.
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        // The pointers stay valid while args lives. The const_cast only fits posix_spawnp's char*
        // const[] parameter.
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    // The clock starts before the spawn, so wall time includes process start-up.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (keepOutput) {
        // The parent must drop its write end before reading. Otherwise read would never return 0
        // and the loop would not end.
        close(pipeFds[1]);
        if (spawned == 0) {
            char buffer[4096];
            // Reads until end of file before waiting, so a child writing more than the pipe holds
            // is never left blocked.
            for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
                result.output.append(buffer, static_cast<std::size_t>(n));
            }
        }
        close(pipeFds[0]);
    }
    if (spawned != 0) {
        return result;
    }
    int status = 0;
    rusage usage{};
    // wait4 reaps the child and fills usage with that child's resource use alone. The exit status
    // is not examined.
    wait4(pid, &status, 0, &usage);
    result.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // CPU time is user plus system time. Seconds and microseconds are summed separately.
    result.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return result;
}

// Takes a copy so sorting leaves the caller's vector alone. An even count averages the middle
// pair: {1, 3, 4, 9} gives 3.5.
double median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

double mean(const std::vector<double>& values) {
    double sum = 0.0;
    for (double v : values) {
        sum += v;
    }
    // An empty vector gives 0 rather than dividing by zero.
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

// One recogniser serves every image. Each image also costs two tesseract processes: the plain
// command and the sparse one.
int quality(const std::string& corpusFile, const std::string& imagesDir) {
    const std::vector<Entry> entries = readCorpus(corpusFile, imagesDir);
    platform::TextRecogniser recogniser;
    struct Tally {
        std::vector<double> oursOrdered, cliOrdered, oursFree, cliFree, sparseOrdered, sparseFree;
        int apps = 0, appsRight = 0, titles = 0, titlesRight = 0, titlesRead = 0, images = 0;
    };
    // Each image is counted under its own group and under the "all" key. The map prints groups in
    // name order.
    std::map<std::string, Tally> groups;
    std::printf("%-28s %8s %8s %8s %8s %8s %8s  %-12s %s\n", "image", "cer", "cli", "psm11",
                "cer-free", "cli-free", "p11-free", "app", "title");
    for (const Entry& entry : entries) {
        const std::string path = imagesDir + "/" + entry.image;
        const platform::RecognitionResult result = recogniser.recognise(path);
        // A failed recognition is printed and left out of every count.
        if (result.status != platform::RecognitionStatus::Ok) {
            std::printf("%-28s %s\n", entry.image.c_str(), result.error.c_str());
            continue;
        }
        std::string ours;
        for (const auto& line : result.lines) {
            ours += line.text + "\n";
        }
        const std::string cli = run({"tesseract", path, "stdout"}, true).output;
        const std::string sparse = run(sparseCommand(path), true).output;
        Tally& tally = groups[entry.group];
        Tally& all = groups["all"];
        const double o = orderedCer(entry.expectedText, ours);
        const double c = orderedCer(entry.expectedText, cli);
        const double of = orderFreeCer(entry.expectedText, ours);
        const double cf = orderFreeCer(entry.expectedText, cli);
        const double s = orderedCer(entry.expectedText, sparse);
        const double sf = orderFreeCer(entry.expectedText, sparse);
        const std::optional<std::string> app = menuBarApp(result.lines);
        const std::optional<std::string> title = windowTitle(result.lines);
        // Absent values compare as empty strings. The result is only tallied when the corpus names
        // an app.
        const bool appRight = lower(app.value_or("")) == lower(entry.app.value_or(""));
        // Requires both an expected title and a recognised one.
        const bool titleRight = entry.title && title && lower(*title) == lower(*entry.title);
        // The same values go into the image's group and into "all".
        for (Tally* t : {&tally, &all}) {
            t->oursOrdered.push_back(o);
            t->cliOrdered.push_back(c);
            t->oursFree.push_back(of);
            t->cliFree.push_back(cf);
            t->sparseOrdered.push_back(s);
            t->sparseFree.push_back(sf);
            t->images += 1;
            if (entry.app) {
                t->apps += 1;
                t->appsRight += appRight ? 1 : 0;
            }
            if (entry.title) {
                t->titles += 1;
                t->titlesRight += titleRight ? 1 : 0;
                t->titlesRead += titleRead(result.lines, *entry.title) ? 1 : 0;
            }
        }
        // "(x)" marks a wrong app or title. Column order here follows the header: ordered rates
        // first, then order-free ones.
        std::printf("%-28s %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f  %-12s %s%s\n", entry.image.c_str(),
                    o, c, s, of, cf, sf, (app.value_or("-") + (appRight ? "" : "(x)")).c_str(),
                    title.value_or("-").c_str(), titleRight ? "" : " (x)");
    }
    std::printf("\n%-10s %6s %13s %13s %13s %13s %13s %13s %7s %7s %7s\n", "group", "images",
                "cer med/mean", "cli med/mean", "psm11 m/mean", "free med/mean", "cli-free",
                "p11-free", "app", "title", "read");
    for (const auto& [name, t] : groups) {
        std::printf(
            "%-10s %6d %6.3f/%-6.3f %6.3f/%-6.3f %6.3f/%-6.3f %6.3f/%-6.3f %6.3f/%-6.3f "
            "%6.3f/%-6.3f %3d/%-3d %3d/%-3d %3d/%-3d\n",
            name.c_str(), t.images, median(t.oursOrdered), mean(t.oursOrdered),
            median(t.cliOrdered), mean(t.cliOrdered), median(t.sparseOrdered),
            mean(t.sparseOrdered), median(t.oursFree), mean(t.oursFree), median(t.cliFree),
            mean(t.cliFree), median(t.sparseFree), mean(t.sparseFree), t.appsRight, t.apps,
            t.titlesRight, t.titles, t.titlesRead, t.titles);
    }
    return 0;
}

// Runs each image ROUNDS times through both commands as separate processes, so start-up and model
// loading count in every time.
int timing(const std::string& corpusFile, const std::string& imagesDir, int rounds,
           const std::vector<std::string>& command) {
    const std::vector<Entry> entries = readCorpus(corpusFile, imagesDir);
    std::vector<double> oursWall, oursCpu, cliWall, cliCpu, wallRatios;
    for (int round = 0; round < rounds; ++round) {
        for (const Entry& entry : entries) {
            const std::string path = imagesDir + "/" + entry.image;
            std::vector<std::string> ours = command;
            ours.push_back(path);
            // Alternate which goes first, so that neither always meets a warmer machine.
            const bool oursFirst = (round % 2) == 0;
            // a and b are in run order. The two lines after map them back to ours and the sparse
            // command.
            const Process a = run(oursFirst ? ours : sparseCommand(path), false);
            const Process b = run(oursFirst ? sparseCommand(path) : ours, false);
            const Process& o = oursFirst ? a : b;
            const Process& c = oursFirst ? b : a;
            oursWall.push_back(o.wallSeconds);
            oursCpu.push_back(o.cpuSeconds);
            cliWall.push_back(c.wallSeconds);
            cliCpu.push_back(c.cpuSeconds);
            // A ratio above 1 means our command took longer on that image.
            wallRatios.push_back(o.wallSeconds / c.wallSeconds);
            std::printf("%-28s ours %6.3f s  psm11 %6.3f s  ratio %5.2f\n", entry.image.c_str(),
                        o.wallSeconds, c.wallSeconds, o.wallSeconds / c.wallSeconds);
        }
    }
    // One run per image per round, counting only images present.
    std::printf("runs per command: %zu\n", oursWall.size());
    std::printf("%-10s %12s %12s %12s %12s\n", "command", "wall mean", "wall median", "cpu mean",
                "cpu median");
    std::printf("%-10s %12.3f %12.3f %12.3f %12.3f\n", "ours", mean(oursWall), median(oursWall),
                mean(oursCpu), median(oursCpu));
    std::printf("%-10s %12.3f %12.3f %12.3f %12.3f\n", "psm11 1thr", mean(cliWall), median(cliWall),
                mean(cliCpu), median(cliCpu));
    // The ratio of means is dominated by the large images. The median of per-image ratios weighs
    // every image alike.
    std::printf(
        "ratio wall mean %.3f, wall median %.3f, cpu mean %.3f, median of per-image wall "
        "ratios %.3f (max %.3f)\n",
        mean(oursWall) / mean(cliWall), median(oursWall) / median(cliWall),
        mean(oursCpu) / mean(cliCpu), median(wallRatios),
        wallRatios.empty() ? 0.0 : *std::max_element(wallRatios.begin(), wallRatios.end()));
    return 0;
}

// Prints each line's confidence and its box in the recogniser's normalised coordinates. The status
// is printed as its integer value.
int recognise(const std::vector<std::string>& images) {
    platform::TextRecogniser recogniser;
    for (const std::string& image : images) {
        const platform::RecognitionResult result = recogniser.recognise(image);
        std::printf("# %s status %d %s\n", image.c_str(), static_cast<int>(result.status),
                    result.error.c_str());
        for (const auto& line : result.lines) {
            std::printf("%.4f %.6f %.6f %.6f %.6f %s\n", static_cast<double>(line.confidence),
                        line.x, line.y, line.width, line.height, line.text.c_str());
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Drops the program name, so args[0] is the subcommand.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "quality") {
        return quality(args[1], args[2]);
    }
    if (args.size() >= 5 && args[0] == "time") {
        // std::stoi throws on a ROUNDS that does not start with a number.
        return timing(args[1], args[2], std::stoi(args[3]),
                      std::vector<std::string>(args.begin() + 4, args.end()));
    }
    if (args.size() >= 2 && args[0] == "recognise") {
        return recognise(std::vector<std::string>(args.begin() + 1, args.end()));
    }
    std::fprintf(stderr,
                 "usage: ocr_bench quality CORPUS IMAGES | time CORPUS IMAGES ROUNDS CMD... | "
                 "recognise IMAGE...\n");
    // Exit code 2 marks a usage error, apart from the 0 that every subcommand returns.
    return 2;
}
