#pragma once

namespace platform {

// The recogniser calls this so that the linker always takes the serial OpenMP entry points
// (ocr_serial_omp.cpp) into a program that recognises text. Always true.
[[nodiscard]] bool serialOpenMpLinked();

}  // namespace platform
