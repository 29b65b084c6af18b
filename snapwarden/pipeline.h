#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/local_time.h"
#include "snapwarden/recognition.h"
#include "snapwarden/screenshot.h"

namespace snapwarden {

// What a rename job needs from outside; tests put fakes here.
struct PipelineServices {
    std::function<std::optional<OcrResult>(const std::filesystem::path&)> recognise;
    std::function<platform::LocalDateTime()> localNow;
    std::function<void(std::string_view)> log;
};

// Takes `path` into the pipeline unless it has been taken before (then nothing is logged and
// the answer is false); logs "Processing: ".
[[nodiscard]] bool enterPipeline(const std::filesystem::path& path, ProcessedFiles& processed,
                                 const std::function<void(std::string_view)>& log);

// The rest of a job, run once the file has had time to be written: recognises the image and
// renames it to its smart name, a date stamp and its old extension, made unique in its folder.
// Anything but a regular file (a symbolic link included) is left alone. Logs exactly one
// outcome line.
void finishScreenshot(const std::filesystem::path& path, const PipelineServices& services);

}  // namespace snapwarden
