// tamberlin-artgen: draws every picture of the game.
//
//   tamberlin-artgen [-v] RESDIR BESIDEDIR   the resource bitmaps, the icon and
//                                            the manifest into RESDIR, the
//                                            files beside the program into
//                                            BESIDEDIR
//   tamberlin-artgen --contact-sheets DIR    labelled overview PNGs into DIR
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/artgen/framework.h"

int main(int argc, char** argv) {
  std::vector<std::string> args;
  bool verbose = false;
  bool sheets = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-v") == 0) verbose = true;
    else if (std::strcmp(argv[i], "--contact-sheets") == 0) sheets = true;
    else args.emplace_back(argv[i]);
  }
  if ((sheets && args.size() != 1) || (!sheets && args.size() != 2)) {
    std::fprintf(stderr,
                 "usage: tamberlin-artgen [-v] RESDIR BESIDEDIR\n"
                 "       tamberlin-artgen --contact-sheets DIR\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  std::vector<artgen::Output> outputs;
  if (!artgen::BuildAll(&outputs, verbose)) {
    std::fprintf(stderr, "tamberlin-artgen: pictures are faulty, nothing written\n");
    return 1;
  }
  const bool ok = sheets ? artgen::WriteContactSheets(outputs, args[0])
                         : artgen::WriteOutputs(outputs, args[0], args[1]);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fprintf(stderr, "tamberlin-artgen: %zu images in %.2f s\n", outputs.size(), seconds);
  return ok ? 0 : 1;
}
