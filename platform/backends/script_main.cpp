// tamberlin-script: runs the whole game on the headless back end, driven by
// a script. See the README for the commands.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "headless_backend.h"
#include "platform/json.h"
#include "platform/store.h"

#include "platform/sound/hss.h"

namespace {

// A store made for this run only is removed when the program ends, however it ends.
struct TemporaryStore {
  std::filesystem::path path;
  ~TemporaryStore() {
    if (!path.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  }
};
TemporaryStore temporaryStore;

[[noreturn]] void Usage(const std::string& problem) {
  std::cerr << "tamberlin-script: " << problem << "\n"
            << "usage: tamberlin-script [--screen WxH] [--store DIR] [--clock MS] SCRIPT|-\n";
  std::exit(2);
}

bool ParseSize(const std::string& text, int* w, int* h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  try {
    std::size_t a, b;
    int width = std::stoi(text.substr(0, x), &a);
    int height = std::stoi(text.substr(x + 1), &b);
    if (a != x || b != text.size() - x - 1 || width <= 0 || height <= 0 || width > 4096 || height > 4096) return false;
    *w = width;
    *h = height;
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  plat::HeadlessBackend::Options options;
  std::string store, scriptPath;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage(a + " needs a value");
      return argv[++i];
    };
    if (a == "--screen") {
      if (!ParseSize(value(), &options.width, &options.height)) Usage("bad --screen (WxH)");
    } else if (a == "--store") {
      store = value();
      if (store.empty()) Usage("bad --store");
    } else if (a == "--clock") {
      try {
        std::size_t used;
        std::string v = value();
        long long ms = std::stoll(v, &used);
        if (used != v.size() || ms < 0 || ms > 0xFFFFFFFFll) Usage("bad --clock");
        options.clockStart = static_cast<DWORD>(ms);
      } catch (...) {
        Usage("bad --clock");
      }
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      Usage("unknown option " + a);
    } else if (scriptPath.empty()) {
      scriptPath = a;
    } else {
      Usage("more than one script");
    }
  }
  if (scriptPath.empty()) Usage("no script");

  std::ifstream file;
  if (scriptPath == "-") {
    options.script = &std::cin;
  } else {
    file.open(scriptPath);
    if (!file) Usage("cannot read " + scriptPath);
    options.script = &file;
  }
  options.scriptName = scriptPath;

  if (store.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tamberlin-store-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) Usage("cannot make a temporary store");
    temporaryStore.path = pattern;
    store = pattern;
  }
  plat::SetStoreRoot(store);

  plat::HeadlessBackend backend(options);
  plat::SetBackend(&backend);
  plat::sound::SetOutput(plat::sound::Output::Pull);
  int code = WinMain(reinterpret_cast<HINSTANCE>(&backend), nullptr, nullptr, SW_SHOW);
  if (plat::RunEndedFromOutside()) return 0;  // the script ran out; the game was still running

  plat::JsonWriter json;
  json.BeginObject();
  backend.WriteBoxes(json);
  json.Field("exited", code);
  json.EndObject();
  std::cout << json.str() << std::endl;
  return code;
}
