// A check of an Ogg Vorbis stream's pages and headers before the decoder
// sees them. The decoder trusts its setup header (a codebook of dimension 0
// makes it divide by zero, for one), so every value it would later divide
// by, allocate by or index with is checked here first, as the reference
// decoder checks them.

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/sound/sound_data.h"

namespace plat::sound {
namespace {

// Reads Vorbis packets: bits least significant first.
class BitReader {
 public:
  explicit BitReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  // Up to 32 bits; past the end every read fails and `ok` turns false.
  std::uint32_t Read(int bits) {
    std::uint32_t value = 0;
    for (int i = 0; i < bits; ++i) {
      if (position_ >= bytes_.size() * 8) {
        ok_ = false;
        return 0;
      }
      value |= static_cast<std::uint32_t>((bytes_[position_ / 8] >> (position_ % 8)) & 1) << i;
      ++position_;
    }
    return value;
  }
  bool ok() const { return ok_; }
  std::size_t bitsLeft() const { return bytes_.size() * 8 - std::min(position_, bytes_.size() * 8); }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t position_ = 0;
  bool ok_ = true;
};

int ILog(std::uint32_t v) {
  int bits = 0;
  while (v != 0) {
    ++bits;
    v >>= 1;
  }
  return bits;
}

bool PacketStartsWith(BitReader& r, int type) {
  if (r.Read(8) != static_cast<std::uint32_t>(type)) return false;
  for (const char c : {'v', 'o', 'r', 'b', 'i', 's'})
    if (r.Read(8) != static_cast<std::uint8_t>(c)) return false;
  return r.ok();
}

bool CheckIdentification(const std::vector<std::uint8_t>& packet, int& channels) {
  BitReader r(packet);
  if (!PacketStartsWith(r, 1) || r.Read(32) != 0) return false;
  channels = static_cast<int>(r.Read(8));
  const std::uint32_t rate = r.Read(32);
  for (int i = 0; i < 3; ++i) r.Read(32);  // bit rates
  const int small = 1 << r.Read(4), large = 1 << r.Read(4);
  return r.Read(1) == 1 && r.ok() && channels >= 1 && rate >= 1 && small >= 64 && large >= small && large <= 8192;
}

bool CheckComment(const std::vector<std::uint8_t>& packet) {
  BitReader r(packet);
  if (!PacketStartsWith(r, 3)) return false;
  auto skipText = [&r] {
    const std::uint32_t length = r.Read(32);
    if (!r.ok() || length > r.bitsLeft() / 8) return false;
    for (std::uint32_t i = 0; i < length; ++i) r.Read(8);
    return true;
  };
  if (!skipText()) return false;
  const std::uint32_t count = r.Read(32);
  if (!r.ok() || count > r.bitsLeft() / 32) return false;
  for (std::uint32_t i = 0; i < count; ++i)
    if (!skipText()) return false;
  return r.Read(1) == 1 && r.ok();
}

struct Codebook {
  std::uint32_t dimensions = 0;
  std::uint32_t entries = 0;
  bool mapped = false;
};

// The number of values per dimension of a lattice codebook: the largest v
// with v^dimensions <= entries.
std::uint32_t Lookup1Values(std::uint32_t entries, std::uint32_t dimensions) {
  std::uint32_t v = 0;
  for (;;) {
    std::uint64_t power = 1;
    for (std::uint32_t d = 0; d < dimensions && power <= entries; ++d) power *= v + 1;
    if (power > entries) return v;
    ++v;
  }
}

// Whether code lengths given in entry order make a whole prefix code, each
// entry taking the lowest free codeword. The decoder zeroes a book it cannot
// build and later divides by its dimensions, so such a book is refused here.
bool CodewordsFit(const std::vector<std::uint8_t>& lengths) {
  std::uint32_t next[33] = {};  // the lowest free codeword of each length
  for (const std::uint8_t length : lengths) {
    if (length == 0) continue;
    std::uint32_t taken = next[length];
    if (length < 32 && (taken >> length) != 0) return false;
    // Move every shorter length off the taken branch...
    for (int j = length; j > 0; --j) {
      if (next[j] & 1) {
        next[j] = j == 1 ? next[1] + 1 : next[j - 1] << 1;
        break;
      }
      ++next[j];
    }
    // ...and hang the longer ones under the new free node.
    for (int j = length + 1; j < 33; ++j) {
      if ((next[j] >> 1) != taken) break;
      taken = next[j];
      next[j] = next[j - 1] << 1;
    }
  }
  // Nor may the tree have holes, save for the single codeword of a
  // one-entry book.
  const auto used = std::count_if(lengths.begin(), lengths.end(), [](std::uint8_t l) { return l != 0; });
  if (used == 1 && next[2] == 2) return true;
  for (int i = 1; i < 33; ++i)
    if (next[i] & (0xFFFFFFFFu >> (32 - i))) return false;
  return true;
}

bool ReadCodebook(BitReader& r, Codebook& book) {
  if (r.Read(24) != 0x564342) return false;
  book.dimensions = r.Read(16);
  book.entries = r.Read(24);
  if (!r.ok() || book.dimensions < 1 || book.entries < 1) return false;
  // Keeps the decoder's tables (entries x dimensions) small.
  if (ILog(book.dimensions) + ILog(book.entries) > 24) return false;
  std::vector<std::uint8_t> lengths;
  if (r.Read(1) == 0) {
    const bool sparse = r.Read(1) == 1;
    if (book.entries > r.bitsLeft() / (sparse ? 1 : 5)) return false;
    lengths.resize(book.entries);
    for (std::uint32_t i = 0; i < book.entries && r.ok(); ++i)
      if (!sparse || r.Read(1) == 1) lengths[i] = static_cast<std::uint8_t>(r.Read(5) + 1);
  } else {
    std::uint32_t length = r.Read(5) + 1;
    while (lengths.size() < book.entries && r.ok()) {
      const std::uint32_t count = r.Read(ILog(book.entries - static_cast<std::uint32_t>(lengths.size())));
      if (count > book.entries - lengths.size() || length > 32) return false;
      lengths.insert(lengths.end(), count, static_cast<std::uint8_t>(length));
      ++length;
    }
  }
  // A book with no entry in use decodes as one of no dimensions.
  if (!r.ok() || std::all_of(lengths.begin(), lengths.end(), [](std::uint8_t l) { return l == 0; }) ||
      !CodewordsFit(lengths))
    return false;
  const std::uint32_t lookup = r.Read(4);
  if (lookup == 1 || lookup == 2) {
    r.Read(32);
    r.Read(32);
    const std::uint32_t valueBits = r.Read(4) + 1;
    r.Read(1);
    const std::uint64_t values =
        lookup == 1 ? Lookup1Values(book.entries, book.dimensions) : std::uint64_t{book.entries} * book.dimensions;
    if (values * valueBits > r.bitsLeft()) return false;
    for (std::uint64_t i = 0; i < values; ++i) r.Read(static_cast<int>(valueBits));
    book.mapped = true;
  } else if (lookup != 0) {
    return false;
  }
  return r.ok();
}

bool ReadFloor(BitReader& r, std::size_t books) {
  // Floor type 0 has not been written by any encoder since Vorbis 1.0.
  if (r.Read(16) != 1) return false;
  const std::uint32_t partitions = r.Read(5);
  std::array<std::uint32_t, 32> partitionClass{};
  std::uint32_t classes = 0;
  for (std::uint32_t p = 0; p < partitions; ++p) {
    partitionClass[p] = r.Read(4);
    classes = std::max(classes, partitionClass[p] + 1);
  }
  std::array<std::uint32_t, 16> classDimensions{};
  for (std::uint32_t c = 0; c < classes; ++c) {
    classDimensions[c] = r.Read(3) + 1;
    const std::uint32_t subclasses = r.Read(2);
    if (subclasses != 0 && r.Read(8) >= books) return false;
    for (std::uint32_t s = 0; s < (1u << subclasses); ++s)
      if (static_cast<int>(r.Read(8)) - 1 >= static_cast<int>(books)) return false;
  }
  r.Read(2);
  const int rangeBits = static_cast<int>(r.Read(4));
  std::vector<std::uint32_t> posts = {0, 1u << rangeBits};
  for (std::uint32_t p = 0; p < partitions; ++p)
    for (std::uint32_t d = 0; d < classDimensions[partitionClass[p]]; ++d) {
      posts.push_back(r.Read(rangeBits));
      if (posts.size() > 65) return false;
    }
  // Repeated posts would make lines of no width.
  std::vector<std::uint32_t> sorted = posts;
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return false;
  return r.ok();
}

bool ReadResidue(BitReader& r, const std::vector<Codebook>& books) {
  if (r.Read(16) > 2) return false;
  const std::uint32_t begin = r.Read(24), end = r.Read(24);
  r.Read(24);  // partition size - 1
  const std::uint32_t classifications = r.Read(6) + 1;
  const std::uint32_t classBook = r.Read(8);
  if (!r.ok() || begin > end || classBook >= books.size()) return false;
  std::array<std::uint32_t, 64> cascade{};
  for (std::uint32_t c = 0; c < classifications; ++c) {
    const std::uint32_t low = r.Read(3);
    const std::uint32_t high = r.Read(1) == 1 ? r.Read(5) : 0;
    cascade[c] = high * 8 + low;
  }
  for (std::uint32_t c = 0; c < classifications; ++c)
    for (int stage = 0; stage < 8; ++stage)
      if (cascade[c] & (1u << stage)) {
        const std::uint32_t book = r.Read(8);
        if (book >= books.size() || !books[book].mapped) return false;
      }
  // The class book must be able to name every combination of classes.
  std::uint64_t combinations = 1;
  for (std::uint32_t d = 0; d < books[classBook].dimensions; ++d) {
    combinations *= classifications;
    if (combinations > books[classBook].entries) return false;
  }
  return r.ok();
}

bool ReadMapping(BitReader& r, int channels, std::uint32_t floors, std::uint32_t residues) {
  if (r.Read(16) != 0) return false;
  const std::uint32_t submaps = r.Read(1) == 1 ? r.Read(4) + 1 : 1;
  if (r.Read(1) == 1) {
    const std::uint32_t steps = r.Read(8) + 1;
    const int bits = ILog(static_cast<std::uint32_t>(channels - 1));
    for (std::uint32_t s = 0; s < steps; ++s) {
      const std::uint32_t magnitude = r.Read(bits), angle = r.Read(bits);
      if (magnitude == angle || magnitude >= static_cast<std::uint32_t>(channels) ||
          angle >= static_cast<std::uint32_t>(channels))
        return false;
    }
  }
  if (r.Read(2) != 0) return false;
  if (submaps > 1)
    for (int c = 0; c < channels; ++c)
      if (r.Read(4) >= submaps) return false;
  for (std::uint32_t s = 0; s < submaps; ++s) {
    r.Read(8);
    if (r.Read(8) >= floors || r.Read(8) >= residues) return false;
  }
  return r.ok();
}

bool CheckSetup(const std::vector<std::uint8_t>& packet, int channels) {
  BitReader r(packet);
  if (!PacketStartsWith(r, 5)) return false;
  std::vector<Codebook> books(r.Read(8) + 1);
  for (Codebook& book : books)
    if (!ReadCodebook(r, book)) return false;
  for (std::uint32_t i = 0, n = r.Read(6) + 1; i < n; ++i)
    if (r.Read(16) != 0) return false;
  const std::uint32_t floors = r.Read(6) + 1;
  for (std::uint32_t i = 0; i < floors; ++i)
    if (!ReadFloor(r, books.size())) return false;
  const std::uint32_t residues = r.Read(6) + 1;
  for (std::uint32_t i = 0; i < residues; ++i)
    if (!ReadResidue(r, books)) return false;
  const std::uint32_t mappings = r.Read(6) + 1;
  for (std::uint32_t i = 0; i < mappings; ++i)
    if (!ReadMapping(r, channels, floors, residues)) return false;
  const std::uint32_t modes = r.Read(6) + 1;
  for (std::uint32_t i = 0; i < modes; ++i) {
    r.Read(1);
    if (r.Read(16) != 0 || r.Read(16) != 0 || r.Read(8) >= mappings) return false;
  }
  return r.Read(1) == 1 && r.ok();
}

}  // namespace

std::uint32_t OggPageChecksum(const std::uint8_t* page, std::size_t size) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t crc = i << 24;
      for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
      t[i] = crc;
    }
    return t;
  }();
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t byte = (i >= 22 && i < 26) ? 0 : page[i];
    crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFF];
  }
  return crc;
}

void StampOggPageChecksum(std::uint8_t* page, std::size_t size) {
  const std::uint32_t crc = OggPageChecksum(page, size);
  for (int i = 0; i < 4; ++i) page[22 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
}

bool CheckOggStream(std::span<const std::uint8_t> bytes) {
  // The link whose three header packets are being gathered.
  struct Link {
    std::uint32_t serial = 0;
    std::vector<std::vector<std::uint8_t>> packets;
    bool complete = false;
  };
  Link link;
  bool anyLink = false;
  const std::uint8_t* p = bytes.data();
  std::size_t at = 0;
  while (at < bytes.size()) {
    // A page cut off at the end is the end of the stream; anything else
    // between pages is damage.
    if (bytes.size() - at < 27) break;
    if (std::memcmp(p + at, "OggS", 4) != 0 || p[at + 4] != 0) return false;
    const std::size_t segments = p[at + 26];
    if (bytes.size() - at < 27 + segments) break;
    std::size_t size = 27 + segments;
    for (std::size_t s = 0; s < segments; ++s) size += p[at + 27 + s];
    if (bytes.size() - at < size) break;
    const std::uint8_t* page = p + at;
    const std::uint32_t crc = page[22] | (page[23] << 8) | (page[24] << 16) | (static_cast<std::uint32_t>(page[25]) << 24);
    if (OggPageChecksum(page, size) != crc) return false;
    const std::uint32_t serial = page[14] | (page[15] << 8) | (page[16] << 16) | (static_cast<std::uint32_t>(page[17]) << 24);

    if (page[5] & 0x02) {  // first page of a link
      if (anyLink && !link.complete) return false;
      link = Link{serial, {{}}, false};
      anyLink = true;
    }
    if (anyLink && !link.complete && serial == link.serial) {
      const std::uint8_t* body = page + 27 + segments;
      for (std::size_t s = 0; s < segments && !link.complete; ++s) {
        const std::uint8_t lace = page[27 + s];
        link.packets.back().insert(link.packets.back().end(), body, body + lace);
        body += lace;
        if (lace < 255) {
          if (link.packets.size() == 3) {
            int channels = 0;
            if (!CheckIdentification(link.packets[0], channels) || !CheckComment(link.packets[1]) ||
                !CheckSetup(link.packets[2], channels))
              return false;
            link.complete = true;
          } else {
            link.packets.emplace_back();
          }
        }
      }
    }
    at += size;
  }
  return anyLink && link.complete;
}

}  // namespace plat::sound
