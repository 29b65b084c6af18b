#include "sortbeam/categorise/content.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>

#include "names/ner_lexicon.h"
#include "platform/pdf.h"
#include "platform/text.h"
#include "platform/unique_fd.h"
#include "sortbeam/categorise/path_terms.h"

namespace sortbeam {
namespace {

constexpr std::size_t kPdfPageLimit = 3;

// Types whose bytes are never text; their files are not opened at all.
constexpr std::array<std::string_view, 27> kNonTextExtensions = {
    "jpg", "jpeg", "png", "gif", "webp", "heic", "mp4", "mov", "avi",
    "mkv", "mp3",  "wav", "aac", "flac", "m4a",  "zip", "tar", "gz",
    "rar", "7z",   "dmg", "iso", "exe",  "app",  "psd", "ai",  "sketch",
};

// A FIFO, socket or device in a listing must never be opened: reading one could block forever.
bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> readLeadingBytes(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK: if the path was swapped for a FIFO after the type check, open still returns.
    const platform::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd) return std::nullopt;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;

    std::string bytes(maxBytes, '\0');
    std::size_t filled = 0;
    while (filled < maxBytes) {
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, maxBytes - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled == 0) return std::nullopt;
    bytes.resize(filled);
    return bytes;
}

}  // namespace

std::optional<std::string> readFileContent(const std::string& path, std::size_t maxBytes) {
    const std::string extension = platform::lowerCase(pathTerms(path).extension);
    if (std::find(kNonTextExtensions.begin(), kNonTextExtensions.end(), extension) !=
        kNonTextExtensions.end()) {
        return std::nullopt;
    }
    if (!isRegularFile(path)) return std::nullopt;
    if (extension == "pdf") return extractPDFText(path);

    std::optional<std::string> bytes = readLeadingBytes(path, maxBytes);
    if (!bytes) return std::nullopt;
    if (platform::isValidUtf8(*bytes)) return bytes;
    return platform::latin1ToUtf8(*bytes);
}

std::optional<std::string> extractPDFText(const std::string& path) {
    if (!isRegularFile(path)) return std::nullopt;
    // The lexicon's word list decides which words broken at a line end are put back together.
    const auto pages = platform::pdfPageTexts(path, kPdfPageLimit, names::isKnownWord);
    if (!pages) return std::nullopt;
    std::string text;
    for (const std::optional<std::string>& page : *pages) {
        if (!page) continue;
        text += *page;
        text.push_back(' ');
    }
    if (text.empty()) return nameText(path);
    return text;
}

}  // namespace sortbeam
