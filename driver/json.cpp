/*
 * Parses one JSON text by recursive descent. Parser walks the string with a single index, and
 * Value dispatches on the first non-space character, recursing for arrays and objects; only the
 * first error message is kept. Lookups by key or index give a shared static Null for anything
 * absent, so chained lookups on a dump such as dump["status"]["board"] never need checks.
 */
#include "driver/json.h"

#include <cstdlib>

namespace test {
namespace {

struct Parser {
  const std::string& s;
  std::size_t i = 0;
  std::string error;

  void Space() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\r' || s[i] == '\t')) ++i;
  }
  // Skips whitespace, then consumes `c`; on a mismatch only the first error is recorded, so the
  // message points at where parsing first went wrong.
  bool Expect(char c) {
    Space();
    if (i < s.size() && s[i] == c) {
      ++i;
      return true;
    }
    if (error.empty()) error = std::string("expected '") + c + "' at " + std::to_string(i);
    return false;
  }
  std::string String() {
    std::string out;
    if (!Expect('"')) return out;
    while (i < s.size() && s[i] != '"') {
      char c = s[i++];
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i >= s.size()) break;
      char e = s[i++];
      switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'u': {
          unsigned code = std::strtoul(s.substr(i, 4).c_str(), nullptr, 16);
          i += 4;
          if (code < 0x80) {
            out += static_cast<char>(code);
          } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
          } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
          }
          break;
        }
        default: out += e;
      }
    }
    // Steps past the closing quote.
    ++i;
    return out;
  }
  Json Value() {
    Json v;
    Space();
    if (i >= s.size()) {
      error = "unexpected end";
      return v;
    }
    char c = s[i];
    if (c == '{') {
      ++i;
      v.type = Json::Type::Object;
      Space();
      if (i < s.size() && s[i] == '}') {
        ++i;
        return v;
      }
      do {
        std::string key = String();
        if (!Expect(':')) return v;
        // A repeated key overwrites the earlier value, so the last one wins.
        v.object[key] = Value();
        Space();
      } while (i < s.size() && s[i] == ',' && ++i);
      Expect('}');
    } else if (c == '[') {
      ++i;
      v.type = Json::Type::Array;
      Space();
      if (i < s.size() && s[i] == ']') {
        ++i;
        return v;
      }
      do {
        v.array.push_back(Value());
        Space();
      } while (i < s.size() && s[i] == ',' && ++i);
      Expect(']');
    } else if (c == '"') {
      v.type = Json::Type::String;
      v.string = String();
    } else if (s.compare(i, 4, "true") == 0) {
      i += 4;
      v.type = Json::Type::Bool;
      v.boolean = true;
    } else if (s.compare(i, 5, "false") == 0) {
      i += 5;
      v.type = Json::Type::Bool;
    } else if (s.compare(i, 4, "null") == 0) {
      i += 4;
    } else {
      char* end = nullptr;
      // Whatever prefix strtod reads as a number is taken; when it reads nothing, the value is
      // reported as bad.
      v.number = std::strtod(s.c_str() + i, &end);
      if (end == s.c_str() + i) {
        error = "bad value at " + std::to_string(i);
        return v;
      }
      i = static_cast<std::size_t>(end - s.c_str());
      v.type = Json::Type::Number;
    }
    return v;
  }
};

// One shared Null, returned by reference for absent keys and out-of-range indices.
const Json& Missing() {
  static const Json none;
  return none;
}

}  // namespace

Json Json::Parse(const std::string& text, std::string* error) {
  Parser p{text, 0, {}};
  Json v = p.Value();
  if (error) *error = p.error;
  // Any recorded error gives a Null even if a value was read; text after the first complete value
  // is not looked at.
  return p.error.empty() ? v : Json();
}

const Json& Json::operator[](const std::string& key) const {
  auto found = object.find(key);
  return found == object.end() ? Missing() : found->second;
}

const Json& Json::operator[](std::size_t index) const { return index < array.size() ? array[index] : Missing(); }

std::vector<long long> Json::Ints() const {
  std::vector<long long> out;
  // Each element goes through Int, so a non-number gives 0 and a fraction is truncated toward
  // zero.
  for (const Json& v : array) out.push_back(v.Int());
  return out;
}

}  // namespace test
