#include "store.h"

#include <cstdlib>

namespace plat {

namespace {
std::filesystem::path& Root() {
  static std::filesystem::path root = DefaultStoreRoot();
  return root;
}
}  // namespace

std::filesystem::path DefaultStoreRoot() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return std::filesystem::path(config) / "tamberlin";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::filesystem::path(home) / ".config" / "tamberlin";
  return std::filesystem::path("/tmp") / "tamberlin";
}

void SetStoreRoot(const std::filesystem::path& root) { Root() = std::filesystem::absolute(root); }

const std::filesystem::path& StoreRoot() { return Root(); }

}  // namespace plat
