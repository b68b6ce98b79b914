#include "resources.h"

namespace {

struct ResourceEntry {
  std::uint32_t type;
  std::uint32_t id;
  const std::uint8_t* data;
  std::uint64_t size;
  const std::uint8_t* head;  // pictures: a copy of their first bytes, kept with the others
  std::uint64_t headSize;
};

}  // namespace

// Written by the resource compiler; ends with a zero entry.
extern "C" const ResourceEntry tamberlin_resource_table[];

namespace {

const ResourceEntry* Find(plat::ResourceType type, int id) {
  for (const ResourceEntry* e = tamberlin_resource_table; e->type != 0; ++e) {
    if (e->type == static_cast<std::uint32_t>(type) && e->id == static_cast<std::uint32_t>(id)) return e;
  }
  return nullptr;
}

}  // namespace

namespace plat {

std::span<const std::uint8_t> FindResource(ResourceType type, int id) {
  const ResourceEntry* e = Find(type, id);
  if (!e) return {};
  return {e->data, static_cast<std::size_t>(e->size)};
}

std::span<const std::uint8_t> FindResourceHead(ResourceType type, int id) {
  const ResourceEntry* e = Find(type, id);
  if (!e) return {};
  if (!e->head) return {e->data, static_cast<std::size_t>(e->size)};
  return {e->head, static_cast<std::size_t>(e->headSize)};
}

}  // namespace plat
