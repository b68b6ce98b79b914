// A small writer for the one-line JSON objects the script driver prints.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "win32.h"

namespace plat {

class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view key);
  void Int(std::int64_t value);
  void Double(double value);
  void Bool(bool value);
  void Null();
  void String(std::string_view utf8);
  void String(const WCHAR* text);  // UTF-16, zero-terminated; null writes null
  void String(const WCHAR* text, std::size_t maxUnits);  // stops at a terminator or after maxUnits

  // Shorthands for one member.
  void Field(std::string_view key, std::int64_t value) { Key(key); Int(value); }
  // Elements are read by value: the array may be a packed record's field.
  template <typename T, std::size_t N>
  void IntArray(std::string_view key, const T (&values)[N]) {
    Key(key);
    BeginArray();
    for (std::size_t i = 0; i < N; ++i) Int(static_cast<std::int64_t>(T(values[i])));
    EndArray();
  }
  void IntPair(std::string_view key, std::int64_t first, std::int64_t second) {
    Key(key);
    BeginArray();
    Int(first);
    Int(second);
    EndArray();
  }

  const std::string& str() const { return out_; }

 private:
  void Separate();
  std::string out_;
  bool needComma_ = false;
};

}  // namespace plat
