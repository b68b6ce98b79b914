// Resources compiled into the program and found by type and id.
#pragma once

#include <cstdint>
#include <span>

namespace plat {

enum class ResourceType : std::uint32_t { Bitmap = 1, Icon = 2, Wave = 3, Accelerator = 4 };

// The bytes of a resource, or an empty span when the program has none of that
// type and id. The bytes live for the whole run.
std::span<const std::uint8_t> FindResource(ResourceType type, int id);

// The first bytes of a resource, for a picture its headers and palette kept
// apart from its pixels (reading them touches no pixel); the whole resource
// when the program keeps no such copy; empty when there is no such resource.
std::span<const std::uint8_t> FindResourceHead(ResourceType type, int id);

}  // namespace plat
