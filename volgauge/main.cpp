#include <csignal>

#include "platform/json_out.h"
#include "platform/volume.h"
#include "volgauge/report.h"

// Arguments are ignored: the report is always about the volume holding "/".
int main() {
    // A reader that has gone away makes the one write fail instead of ending the process.
    ::signal(SIGPIPE, SIG_IGN);
    (void)platform::printLine(volgauge::capacityReport(platform::volumeCapacities("/")));
    return 0;
}
