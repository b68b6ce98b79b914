// Writes down every script run of the suite, for comparing two builds run by
// run (scripts/record_scenarios.sh).
#include "script_recorder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace test {
namespace {

// Test folders carry the suite's process id.
std::string WithoutProcessId(const std::string& text) {
  // Only digits directly after this prefix and followed by '-' become "PID"; so
  // "tamberlin-test-4711-menu" turns into "tamberlin-test-PID-menu". A digit run at the very end
  // of the text, or one without a following '-', is copied unchanged.
  const std::string prefix = "tamberlin-test-";
  std::string out;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(prefix, from)) != std::string::npos;) {
    std::size_t digits = at + prefix.size();
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
    out.append(text, from, at - from).append(prefix);
    if (digits > at + prefix.size() && digits < text.size() && text[digits] == '-') out.append("PID");
    else out.append(text, at + prefix.size(), digits - at - prefix.size());
    // Resuming after the digits keeps the same prefix from being matched twice.
    from = digits;
  }
  return out.append(text, from, std::string::npos);
}

// Reads the whole file and reports its size and hash, or "(missing)" when the file cannot be
// opened.
std::string FileBytesHex(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "(missing)";
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // FNV-1a: enough to tell two recordings apart without a crypto library.
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : bytes.str()) hash = (hash ^ c) * 1099511628211ull;
  std::ostringstream out;
  out << bytes.str().size() << " bytes, fnv " << std::hex << hash;
  return out.str();
}

}  // namespace

// Does nothing unless the variable is set and non-empty and argv[0] names the script driver, so
// other processes are never recorded.
void RecordScriptRun(const std::vector<std::string>& argv, const std::string& input, const RunResult& result) {
  const char* dir = std::getenv("TAMBERLIN_RECORD_DIR");
  if (!dir || !*dir || argv.empty() || argv[0].find("tamberlin-script") == std::string::npos) return;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "outside-a-test";
  // Parameterised test names contain '/', which would otherwise make the file path point into a
  // subfolder.
  for (char& c : name)
    if (c == '/') c = '_';
  // Consecutive runs under the same test are numbered 0, 1, 2 and so on; a run under a different
  // name than the previous run starts again at 0.
  static std::string lastName;
  static int sequence = 0;
  sequence = name == lastName ? sequence + 1 : 0;
  lastName = name;
  std::ofstream out(std::string(dir) + "/" + name + "." + std::to_string(sequence));
  out << "argv:";
  // argv[0] is left out, so the driver's own path does not differ between two recordings.
  for (std::size_t i = 1; i < argv.size(); ++i) out << ' ' << WithoutProcessId(argv[i]);
  out << "\nstatus: " << result.status << "\n--- script\n" << WithoutProcessId(input) << "\n--- output\n"
      << WithoutProcessId(result.out) << "--- files\n";
  std::istringstream lines(input);
  std::string line;
  // Script lines whose first word is "shot" or "sound" name a saved file as their second word;
  // each such file's size and hash are listed.
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string command, path;
    words >> command >> path;
    if ((command == "shot" || command == "sound") && !path.empty())
      out << WithoutProcessId(path) << ": " << FileBytesHex(path) << "\n";
  }
}


}  // namespace test
