// Debian's libtesseract is built with OpenMP. With libgomp's default team size its threads
// made recognition three times slower on two cores while using four times the CPU, and
// libgomp takes its thread limit only from the environment, before main runs. These
// definitions of the few entry points libtesseract calls take precedence over libgomp's (the
// dynamic linker looks in the executable first), so each parallel region runs once, serially,
// on the calling thread. Every recognising thread thus does its own work on its own core, and
// the results are those of a one-thread team.

#include "platform/ocr_serial_omp.h"

namespace {

// The sections still to hand out in the innermost "parallel sections" region of this thread.
struct SectionCursor {
    unsigned next = 1;
    unsigned count = 0;
};
thread_local SectionCursor sectionCursor;

}  // namespace

extern "C" {

// NOLINTBEGIN(readability-identifier-naming): names and signatures are libgomp's ABI.
__attribute__((visibility("default"))) void GOMP_parallel(void (*fn)(void*), void* data,
                                                          unsigned /*numThreads*/,
                                                          unsigned /*flags*/) {
    fn(data);
}

__attribute__((visibility("default"))) void GOMP_parallel_sections(void (*fn)(void*), void* data,
                                                                   unsigned /*numThreads*/,
                                                                   unsigned count,
                                                                   unsigned /*flags*/) {
    const SectionCursor outer = sectionCursor;
    sectionCursor = SectionCursor{1, count};
    fn(data);
    sectionCursor = outer;
}

// Section numbers start at 1; 0 says that none is left.
__attribute__((visibility("default"))) unsigned GOMP_sections_next() {
    if (sectionCursor.next > sectionCursor.count) {
        return 0;
    }
    return sectionCursor.next++;
}

__attribute__((visibility("default"))) void GOMP_sections_end_nowait() {}

__attribute__((visibility("default"))) int omp_get_num_threads() { return 1; }

__attribute__((visibility("default"))) int omp_get_thread_num() { return 0; }
// NOLINTEND(readability-identifier-naming)

}  // extern "C"

namespace platform {

bool serialOpenMpLinked() { return true; }

}  // namespace platform
