// Stands in for platform/ocr_serial_omp.cpp in the comparison build: no OpenMP entry points of
// our own, so libtesseract's parallel regions run on libgomp's thread team.
#include "platform/ocr_serial_omp.h"

namespace platform {
bool serialOpenMpLinked() { return false; }
}  // namespace platform
