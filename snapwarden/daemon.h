#pragma once

namespace snapwarden {
// Starts the daemon for the current user: logs, watches the Desktop and renames every new
// screenshot there until SIGINT or SIGTERM, which end the process with status 0.
[[noreturn]] void runDaemon();
}  // namespace snapwarden
