#include "resources.h"

namespace {

struct ResourceEntry {
  std::uint32_t type;
  std::uint32_t id;
  const std::uint8_t* data;
  std::uint64_t size;
};

}  // namespace

// Written by the resource compiler; ends with a zero entry.
extern "C" const ResourceEntry tamberlin_resource_table[];

namespace plat {

std::span<const std::uint8_t> FindResource(ResourceType type, int id) {
  for (const ResourceEntry* e = tamberlin_resource_table; e->type != 0; ++e) {
    if (e->type == static_cast<std::uint32_t>(type) && e->id == static_cast<std::uint32_t>(id))
      return {e->data, static_cast<std::size_t>(e->size)};
  }
  return {};
}

}  // namespace plat
