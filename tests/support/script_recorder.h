// With TAMBERLIN_RECORD_DIR set, every script run is written down there: its
// arguments, script, exit status, output and the size and hash of the
// pictures and sounds it saved.
#pragma once

#include <string>
#include <vector>

#include "driver/process.h"

namespace test {

void RecordScriptRun(const std::vector<std::string>& argv, const std::string& input, const RunResult& result);

}  // namespace test
