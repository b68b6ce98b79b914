// A small JSON reader for the script driver's dump lines.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

struct Json {
  enum class Type { Null, Bool, Number, String, Array, Object };
  Type type = Type::Null;
  bool boolean = false;
  double number = 0;
  std::string string;
  std::vector<Json> array;
  std::map<std::string, Json> object;

  // Parses one value; a malformed text gives a Null with `error` set.
  static Json Parse(const std::string& text, std::string* error = nullptr);

  bool IsNull() const { return type == Type::Null; }
  bool Has(const std::string& key) const { return object.count(key) > 0; }
  const Json& operator[](const std::string& key) const;
  const Json& operator[](std::size_t index) const;
  long long Int() const { return static_cast<long long>(number); }
  std::vector<long long> Ints() const;
};

}  // namespace test
