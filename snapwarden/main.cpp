/*
 * Entry point: runs the daemon, which ends the process itself.
 */
#include "snapwarden/daemon.h"

int main() { snapwarden::runDaemon(); }
