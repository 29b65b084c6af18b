#include "snapwarden/pipeline.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/rename.h"
#include "snapwarden/naming.h"

namespace snapwarden {
namespace {
// Built by appending: GCC 12 warns falsely (-Wrestrict) on chains of std::string operator+.
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (const std::string_view part : parts) out += part;
    return out;
}
}  // namespace

bool enterPipeline(const std::filesystem::path& path, ProcessedFiles& processed,
                   const std::function<void(std::string_view)>& log) {
    if (!processed.insertIfNew(path.string())) return false;
    log(joined({"Processing: ", path.filename().string()}));
    return true;
}

void finishScreenshot(const std::filesystem::path& path, const PipelineServices& services) {
    const std::string fileName = path.filename().string();
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        services.log(joined({"File no longer exists: ", fileName}));
        return;
    }
    // Only a file that is itself on the Desktop is read: a symbolic link would name the file
    // after something elsewhere, and a FIFO or device can block its reader for ever.
    if (!std::filesystem::is_regular_file(status)) {
        services.log(joined({"Not a regular file, left alone: ", fileName}));
        return;
    }
    const std::optional<OcrResult> ocr = services.recognise(path);
    if (!ocr) {
        services.log(joined({"OCR failed for: ", fileName}));
        return;
    }
    const SmartName smart = generateSmartName(ocr->regions, ocr->allText);
    const std::string baseName = joined({smart.name, "_", dateStamp(services.localNow())});
    const std::filesystem::path directory = path.parent_path();
    const std::string newName = generateUniqueFilename(directory, baseName, extensionOf(path));
    if (const std::optional<std::string> error =
            platform::moveNoReplace(path, directory / newName)) {
        services.log(joined({"Rename failed: ", *error}));
        return;
    }
    services.log(joined({"Renamed: ", fileName, " -> ", newName, " (method: ", smart.method, ")"}));
}

}  // namespace snapwarden
