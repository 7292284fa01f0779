/*
 * Runs nothing: reports status 3 and dumps an empty JSON object.
 */
#include "host/headless.h"
#include "host/state_dump.h"

namespace host {
int run_headless(const HeadlessRun&) { return 3; }
std::string state_dump_json() { return "{}"; }
} // namespace host
