#include "platform/json_out.h"
#include "platform/volume.h"
#include "volgauge/report.h"

// Arguments are ignored: the report is always about the volume holding "/".
int main() {
    (void)platform::printLine(volgauge::capacityReport(platform::volumeCapacities("/")));
    return 0;
}
