#pragma once
// The editor's state as the JSON object of the headless host's dump step.
#include <string>

namespace host {

std::string state_dump_json();

} // namespace host
