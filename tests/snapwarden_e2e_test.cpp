#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/home.h"
#include "platform/local_time.h"
#include "platform/ocr.h"
#include "platform/testing/child_process.h"
#include "platform/testing/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::testing::shellQuote;

const fs::path kData = SNAPWARDEN_DATA;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The messages of the log lines, their "[timestamp] " prefixes checked and removed.
std::vector<std::string> messagesOf(const std::string& text) {
    static const std::regex kPrefix(R"(\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ\] )");
    std::vector<std::string> messages;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, kPrefix) && m.position(0) == 0) {
            messages.push_back(m.suffix());
        } else {
            messages.push_back("<malformed> " + line);
        }
    }
    return messages;
}

// The daemon binary as the private namespace can reach it. A checkout inside the home
// directory would be hidden by the folder mounted over that directory, so the binary is then
// run from a copy made once, outside it.
std::string daemonBinary(const fs::path& home) {
    static const platform::testing::TempDir copies;
    static const std::string binary = [&] {
        const fs::path built = fs::weakly_canonical(SNAPWARDEN_BIN);
        const fs::path relative = built.lexically_relative(fs::weakly_canonical(home));
        if (relative.empty() || *relative.begin() == "..") return built.string();
        const fs::path copy = copies.path() / "snapwarden";
        fs::copy_file(built, copy, fs::copy_options::overwrite_existing);
        return copy.string();
    }();
    return binary;
}

// The daemon, run as the current user but with a temporary folder mounted over that user's
// home directory in a private mount namespace, so the real home is never touched.
class Daemon : public testing::Test {
   protected:
    void SetUp() override {
        const std::optional<fs::path> realHome = platform::homeDirectory();
        ASSERT_TRUE(realHome.has_value());
        home_ = *realHome;
        int status = -1;
        platform::testing::runCommand("unshare -m true 2>/dev/null", &status);
        if (status != 0) GTEST_SKIP() << "needs a private mount namespace (run as root)";
    }

    void start(bool withDesktop = true) {
        if (withDesktop) fs::create_directories(desktop());
        const std::string script = "mount --bind " + shellQuote(tempHome_.path().string()) + " " +
                                   shellQuote(home_.string()) + " && exec " +
                                   shellQuote(daemonBinary(home_));
        daemon_.emplace(std::vector<std::string>{"unshare", "-m", "sh", "-c", script},
                        output_.path() / "stdout", output_.path() / "stderr");
        ASSERT_TRUE(daemon_->running());
        // The second line says whether the Desktop is watched; only then is the daemon ready.
        waitFor([](const std::vector<std::string>& m) { return m.size() >= 2; });
        ASSERT_GE(messages().size(), 2U) << readAll(output_.path() / "stderr");
    }

    // Starts the daemon with its standard output piped into `reader` (a shell command); the
    // daemon's own pid lands in the file "pid" for TearDown and for signals.
    void startPiped(const std::string& reader) {
        const fs::path pidFile = output_.path() / "pid";
        const std::string inner = "mount --bind " + shellQuote(tempHome_.path().string()) + " " +
                                  shellQuote(home_.string()) + " && echo $$ >" +
                                  shellQuote(pidFile.string()) + " && exec " +
                                  shellQuote(daemonBinary(home_));
        daemon_.emplace(
            std::vector<std::string>{"sh", "-c",
                                     "unshare -m sh -c " + shellQuote(inner) + " | " + reader},
            output_.path() / "stdout", output_.path() / "stderr");
        ASSERT_TRUE(daemon_->running());
    }
    [[nodiscard]] std::string daemonPid() const {
        std::string pid = readAll(output_.path() / "pid");
        while (!pid.empty() && pid.back() == '\n') pid.pop_back();
        return pid;
    }
    // Whether the daemon's own process has ended within `limit`.
    bool daemonEnds(std::chrono::seconds limit) const {
        const std::string pid = daemonPid();
        for (auto end = std::chrono::steady_clock::now() + limit;
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(50ms)) {
            if (!fs::exists("/proc/" + pid + "/exe")) return true;
        }
        return false;
    }

    // The Desktop as the test sees it, and as the daemon names it.
    [[nodiscard]] fs::path desktop() const { return tempHome_.path() / "Desktop"; }
    [[nodiscard]] std::string desktopSeenByDaemon() const { return (home_ / "Desktop").string(); }
    [[nodiscard]] fs::path logFile() const {
        return tempHome_.path() / "Library/Logs/Quorvane/snapwarden.log";
    }
    [[nodiscard]] std::vector<std::string> messages() const {
        return messagesOf(readAll(logFile()));
    }

    // Polls the log, with a generous bound, until `done` holds.
    bool waitFor(const std::function<bool(const std::vector<std::string>&)>& done) const {
        for (auto limit = std::chrono::steady_clock::now() + 90s;
             std::chrono::steady_clock::now() < limit; std::this_thread::sleep_for(50ms)) {
            if (done(messages())) return true;
        }
        return false;
    }
    bool waitForMessage(const std::string& message) const {
        return waitFor([&](const std::vector<std::string>& m) {
            return std::find(m.begin(), m.end(), message) != m.end();
        });
    }
    [[nodiscard]] std::size_t count(const std::string& message) const {
        const std::vector<std::string> m = messages();
        return static_cast<std::size_t>(std::count(m.begin(), m.end(), message));
    }

    // Puts a copy of `source` onto the Desktop under `name`, whole at once, as screenshot
    // tools do.
    fs::path drop(const fs::path& source, const std::string& name) const {
        const fs::path staging = output_.path() / ("staging-" + name);
        fs::copy_file(source, staging, fs::copy_options::overwrite_existing);
        const fs::path target = desktop() / name;
        fs::rename(staging, target);
        return target;
    }

    [[nodiscard]] std::optional<int> stop(int signalNumber) {
        EXPECT_TRUE(daemon_->signal(signalNumber));
        return daemon_->waitForExit(60s);
    }

    void TearDown() override {
        // A daemon started behind a pipeline is not the child itself; end it by its own pid.
        // Only while that pid still runs the daemon: a number freed since may be reused.
        const std::string pid = daemonPid();
        if (pid.empty()) return;
        platform::testing::runCommand("[ \"$(readlink /proc/" + pid + "/exe)\" = " +
                                      shellQuote(daemonBinary(home_)) + " ] && kill -KILL " + pid);
    }

    fs::path home_;
    platform::testing::TempDir tempHome_;
    platform::testing::TempDir output_;
    std::optional<platform::testing::ChildProcess> daemon_;
};

// The in-process recogniser stands for the one built into the daemon.
bool recogniserWorks() {
    platform::TextRecogniser recogniser;
    return recogniser.recognise(kData / "title.png").status == platform::RecognitionStatus::Ok;
}

TEST_F(Daemon, LogsStartUpAndStopsWithStatusZeroOnEitherSignal) {
    struct Case {
        int signalNumber;
        const char* oldLog;  // left by an earlier run, or none
        const char* lastMessage;
    };
    const Case cases[] = {
        {SIGINT, nullptr, "Received SIGINT, shutting down..."},
        {SIGTERM, "[2024-01-01T00:00:00Z] from an earlier run\n",
         "Received SIGTERM, shutting down..."},
        {SIGHUP, nullptr, "Received SIGHUP, shutting down..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastMessage);
        fs::remove_all(tempHome_.path() / "Library");
        if (c.oldLog) {
            fs::create_directories(logFile().parent_path());
            std::ofstream(logFile(), std::ios::binary) << c.oldLog;
        }
        start();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(stop(c.signalNumber), 0);
        const std::string log = readAll(logFile());
        const std::string old = c.oldLog ? c.oldLog : "";
        ASSERT_TRUE(log.starts_with(old));
        EXPECT_EQ(messagesOf(log.substr(old.size())),
                  (std::vector<std::string>{"Quorvane Screenshot Daemon starting...",
                                            "Started watching: " + desktopSeenByDaemon(),
                                            c.lastMessage}));
        // Standard output carries the same lines; standard error nothing.
        EXPECT_EQ(readAll(output_.path() / "stdout"), log.substr(old.size()));
        EXPECT_EQ(readAll(output_.path() / "stderr"), "");
        daemon_.reset();
    }
}

TEST_F(Daemon, StaysAliveWithoutADesktop) {
    start(false);
    ASSERT_FALSE(HasFatalFailure());
    // The start line's slot holds the failure instead.
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Quorvane Screenshot Daemon starting...",
                              "Failed to open directory for watching: " + desktopSeenByDaemon()}));
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(daemon_->running());
    EXPECT_EQ(stop(SIGTERM), 0);
}

TEST_F(Daemon, LeavesOtherNamesAndFilesPresentAtStartAlone) {
    fs::create_directories(desktop());
    const fs::path early = drop(kData / "title.png", "Screenshot 2024-05-01 at 9.41.07 PM.png");
    start();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::string> ignored = {
        "notes.txt", ".Screenshot 2024-05-01 at 9.41.07 PM.png", "Screenshot 2024-05-01.png",
        "CleanShot 2024-05-01.gif", "Screenshot 2024-05-01 at 9.41.07 PM.heic"};
    for (const std::string& name : ignored) drop(kData / "title.png", name);
    // A corrupt screenshot after them: once it is done, the others have been looked at too.
    const fs::path corrupt = drop(kData / "corrupt.png", "CleanShot broken.png");
    ASSERT_TRUE(waitForMessage("OCR failed for: CleanShot broken.png"));
    // Replaced by a good image under the same name, it is still not tried again. The first
    // marker proves that a check saw the name gone; the second that the return was handled.
    fs::remove(corrupt);
    drop(kData / "corrupt.png", "CleanShot marker.png");
    ASSERT_TRUE(waitForMessage("OCR failed for: CleanShot marker.png"));
    drop(kData / "title.png", "CleanShot broken.png");
    drop(kData / "corrupt.png", "CleanShot marker 2.png");
    ASSERT_TRUE(waitForMessage("OCR failed for: CleanShot marker 2.png"));

    EXPECT_EQ(
        messages(),
        (std::vector<std::string>{
            "Quorvane Screenshot Daemon starting...", "Started watching: " + desktopSeenByDaemon(),
            "Processing: CleanShot broken.png", "OCR failed for: CleanShot broken.png",
            "Processing: CleanShot marker.png", "OCR failed for: CleanShot marker.png",
            "Processing: CleanShot marker 2.png", "OCR failed for: CleanShot marker 2.png"}));
    EXPECT_TRUE(fs::exists(early));
    EXPECT_EQ(readAll(corrupt), readAll(kData / "title.png"));
    for (const std::string& name : ignored) EXPECT_TRUE(fs::exists(desktop() / name)) << name;
}

TEST_F(Daemon, ReportsAScreenshotRemovedBeforeItIsRead) {
    start();
    ASSERT_FALSE(HasFatalFailure());
    const fs::path shot = drop(kData / "title.png", "Screenshot 2024-05-01 at 9.41.07 PM.png");
    // Between "Processing: " and the read lies half a second.
    ASSERT_TRUE(waitForMessage("Processing: " + shot.filename().string()));
    fs::remove(shot);
    ASSERT_TRUE(waitForMessage("File no longer exists: " + shot.filename().string()));
    EXPECT_EQ(count("Processing: " + shot.filename().string()), 1U);
}

TEST_F(Daemon, KeepsWorkingAfterTheReaderOfItsOutputHasGone) {
    fs::create_directories(desktop());
    // The reader ends at once, so the daemon's writes meet a pipe with no reader.
    startPiped("true");
    ASSERT_TRUE(waitFor([](const std::vector<std::string>& m) { return m.size() >= 2; }));
    drop(kData / "corrupt.png", "CleanShot broken.png");
    ASSERT_TRUE(waitForMessage("OCR failed for: CleanShot broken.png"));
    platform::testing::runCommand("kill -TERM " + daemonPid());
    ASSERT_TRUE(waitForMessage("Received SIGTERM, shutting down..."));
    EXPECT_EQ(messages().size(), 5U);
    EXPECT_EQ(readAll(output_.path() / "stderr"), "");
}

// Nobody reads standard output: the pipe fills, and the daemon must go on renaming and still
// end on SIGTERM. Long names fill the pipe's 64 KiB with a few hundred lines.
TEST_F(Daemon, StalledReaderOfItsOutputStopsNothing) {
    fs::create_directories(desktop());
    startPiped("sleep 600");
    ASSERT_TRUE(waitFor([](const std::vector<std::string>& m) { return m.size() >= 2; }));
    const std::string longName = "CleanShot " + std::string(200, 'x');
    constexpr int kShots = 200;
    for (int i = 0; i < kShots; ++i) {
        drop(kData / "corrupt.png", longName + std::to_string(i) + ".png");
    }
    const std::string last = "OCR failed for: " + longName + std::to_string(kShots - 1) + ".png";
    ASSERT_TRUE(waitFor([&](const std::vector<std::string>& m) {
        return std::count_if(m.begin(), m.end(), [](const std::string& line) {
                   return line.starts_with("OCR failed for: ");
               }) == kShots;
    })) << "renaming stopped after "
        << messages().size() << " lines";
    platform::testing::runCommand("kill -TERM " + daemonPid());
    EXPECT_TRUE(daemonEnds(30s));
    EXPECT_EQ(messages().back(), "Received SIGTERM, shutting down...");
}

// A FIFO where the log file belongs cannot hold up start-up; the lines still reach standard
// output.
TEST_F(Daemon, LogPathThatIsAFifoIsLeftAlone) {
    fs::create_directories(desktop());
    fs::create_directories(logFile().parent_path());
    ASSERT_EQ(::mkfifo(logFile().c_str(), 0600), 0);
    const std::string script = "mount --bind " + shellQuote(tempHome_.path().string()) + " " +
                               shellQuote(home_.string()) + " && exec " +
                               shellQuote(daemonBinary(home_));
    daemon_.emplace(std::vector<std::string>{"unshare", "-m", "sh", "-c", script},
                    output_.path() / "stdout", output_.path() / "stderr");
    const auto stdoutMessages = [&] { return messagesOf(readAll(output_.path() / "stdout")); };
    for (auto end = std::chrono::steady_clock::now() + 30s;
         std::chrono::steady_clock::now() < end && stdoutMessages().size() < 2;
         std::this_thread::sleep_for(50ms)) {
    }
    EXPECT_EQ(stdoutMessages(),
              (std::vector<std::string>{"Quorvane Screenshot Daemon starting...",
                                        "Started watching: " + desktopSeenByDaemon()}));
    EXPECT_EQ(stop(SIGTERM), 0);
    EXPECT_EQ(fs::status(logFile()).type(), fs::file_type::fifo);
}

// Entries named like screenshots that are no regular files are never read: FIFOs would block
// the workers, and a link would name the file after something outside the Desktop. A name that
// is not UTF-8 is logged with U+FFFD in place of its bad bytes.
TEST_F(Daemon, OddEntriesNamedLikeScreenshotsAreLeftAlone) {
    start();
    ASSERT_FALSE(HasFatalFailure());
    const fs::path outside = output_.path() / "secret.png";
    fs::copy_file(kData / "title.png", outside);
    ASSERT_EQ(::mkfifo((desktop() / "Screenshot 2024-05-01 at 9.41.07 PM.png").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((desktop() / "Screenshot 2024-05-01 at 9.41.08 PM.png").c_str(), 0600), 0);
    fs::create_symlink(outside, desktop() / "CleanShot link.png");
    drop(kData / "corrupt.png", "CleanShot \xff\xfe.png");
    // After the FIFOs, the workers are still free for a real file.
    drop(kData / "corrupt.png", "CleanShot after.png");
    ASSERT_TRUE(waitForMessage("OCR failed for: CleanShot after.png"));
    for (const char* name : {"Screenshot 2024-05-01 at 9.41.07 PM.png",
                             "Screenshot 2024-05-01 at 9.41.08 PM.png", "CleanShot link.png"}) {
        EXPECT_TRUE(waitForMessage(std::string("Not a regular file, left alone: ") + name)) << name;
        EXPECT_TRUE(fs::symlink_status(desktop() / name).type() != fs::file_type::not_found);
    }
    EXPECT_TRUE(waitForMessage("OCR failed for: CleanShot \uFFFD\uFFFD.png"));
    EXPECT_EQ(readAll(outside), readAll(kData / "title.png"));
}

// The Desktop missing at start, deleted, or moved away: the daemon says so and watches the
// folder of that name again once there is one.
TEST_F(Daemon, FollowsTheDesktopWhenItGoesAndComesBack) {
    start(false);
    ASSERT_FALSE(HasFatalFailure());
    const std::string started = "Started watching: " + desktopSeenByDaemon();
    const auto renamedIn = [&](const std::string& name) {
        drop(kData / "corrupt.png", name);
        return waitForMessage("OCR failed for: " + name);
    };

    fs::create_directories(desktop());
    ASSERT_TRUE(waitForMessage(started));
    EXPECT_TRUE(renamedIn("CleanShot one.png"));

    fs::remove_all(desktop());
    ASSERT_TRUE(waitForMessage("Stopped watching"));
    fs::create_directories(desktop());
    ASSERT_TRUE(waitFor([&](const std::vector<std::string>&) { return count(started) == 2; }));
    EXPECT_TRUE(renamedIn("CleanShot two.png"));

    fs::rename(desktop(), tempHome_.path() / "Desktop.old");
    ASSERT_TRUE(
        waitFor([&](const std::vector<std::string>&) { return count("Stopped watching") == 2; }));
    fs::copy_file(kData / "corrupt.png", tempHome_.path() / "Desktop.old/CleanShot moved.png");
    fs::create_directories(desktop());
    ASSERT_TRUE(waitFor([&](const std::vector<std::string>&) { return count(started) == 3; }));
    EXPECT_TRUE(renamedIn("CleanShot three.png"));
    EXPECT_EQ(count("Processing: CleanShot moved.png"), 0U);
    EXPECT_TRUE(daemon_->running());
}

// The stamps a rename may carry: the local minute now and in the next few minutes.
std::vector<std::string> likelyStamps() {
    std::vector<std::string> stamps;
    for (int minute = 0; minute < 4; ++minute) {
        const platform::LocalDateTime t = platform::localDateTime(std::chrono::system_clock::now() +
                                                                  std::chrono::minutes(minute));
        char text[16];
        std::snprintf(text, sizeof text, "%02d%02d_%02d%02d", t.month, t.day, t.hour, t.minute);
        stamps.emplace_back(text);
    }
    return stamps;
}

TEST_F(Daemon, RenamesNewScreenshotsWithStampMethodAndFreeSuffix) {
    if (!recogniserWorks()) GTEST_SKIP() << "the text recogniser is not available in this build";
    fs::create_directories(desktop());
    // Names the first screenshot would collide with, in whichever minute it is renamed.
    for (const std::string& stamp : likelyStamps()) {
        for (const char* suffix : {"", "_1"}) {
            std::ofstream(desktop() / ("Quarterly_Budget_" + stamp + suffix + ".png")) << "taken";
        }
    }
    start();
    ASSERT_FALSE(HasFatalFailure());
    drop(kData / "title.png", "Screenshot 2024-05-01 at 9.41.07 PM.png");
    drop(kData / "blank.png", "Screen Shot 2019-03-02 at 1.02.03 PM.PNG");
    const auto renamedBoth = [](const std::vector<std::string>& m) {
        return std::count_if(m.begin(), m.end(), [](const std::string& s) {
                   return s.starts_with("Renamed: ") || s.starts_with("OCR failed for: ");
               }) >= 2;
    };
    ASSERT_TRUE(waitFor(renamedBoth));
    std::vector<std::string> renames;
    for (const std::string& m : messages()) {
        if (!m.starts_with("Processing: ") && !m.starts_with("Started") &&
            !m.starts_with("Quorvane")) {
            renames.push_back(m);
        }
    }
    std::sort(renames.begin(), renames.end());
    ASSERT_EQ(renames.size(), 2U);
    std::smatch m;
    const std::regex budget(
        R"(Renamed: Screen Shot 2019-03-02 at 1\.02\.03 PM\.PNG -> Screenshot_(\d{4}_\d{4})\.PNG \(method: Fallback\))");
    ASSERT_TRUE(std::regex_match(renames[0], m, budget)) << renames[0];
    EXPECT_TRUE(fs::exists(desktop() / ("Screenshot_" + m[1].str() + ".PNG")));
    const std::regex title(
        R"(Renamed: Screenshot 2024-05-01 at 9\.41\.07 PM\.png -> Quarterly_Budget_(\d{4}_\d{4})_2\.png \(method: SimpleText\))");
    ASSERT_TRUE(std::regex_match(renames[1], m, title)) << renames[1];
    const std::vector<std::string> stamps = likelyStamps();
    EXPECT_NE(std::find(stamps.begin(), stamps.end(), m[1].str()), stamps.end()) << m[1];
    EXPECT_TRUE(fs::exists(desktop() / ("Quarterly_Budget_" + m[1].str() + "_2.png")));
    EXPECT_FALSE(fs::exists(desktop() / "Screenshot 2024-05-01 at 9.41.07 PM.png"));
    EXPECT_EQ(readAll(desktop() / ("Quarterly_Budget_" + m[1].str() + ".png")), "taken");
    // Recognition too keeps quiet on standard error.
    EXPECT_EQ(readAll(output_.path() / "stderr"), "");
}

}  // namespace
