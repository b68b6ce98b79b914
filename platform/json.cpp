/*
 * Builds JSON text in out_ as calls arrive, with needComma_ deciding whether the next value needs
 * a comma. BeginObject and BeginArray clear it so the first member gets none, Key clears it so the
 * value after the colon gets none, and every value or End call sets it. Nesting and pairing are
 * not checked: the caller must issue calls in a valid order.
 */
#include "json.h"

#include <cmath>
#include <cstdio>

#include "util.h"

namespace plat {

void JsonWriter::Separate() {
  if (needComma_) out_ += ',';
  needComma_ = true;
}

void JsonWriter::BeginObject() {
  Separate();
  out_ += '{';
  needComma_ = false;
}

void JsonWriter::EndObject() {
  out_ += '}';
  needComma_ = true;
}

void JsonWriter::BeginArray() {
  Separate();
  out_ += '[';
  needComma_ = false;
}

void JsonWriter::EndArray() {
  out_ += ']';
  needComma_ = true;
}

void JsonWriter::Key(std::string_view key) {
  String(key);
  out_ += ':';
  // String has just set needComma_; clearing it keeps a comma from going between the colon and its
  // value.
  needComma_ = false;
}

void JsonWriter::Int(std::int64_t value) {
  Separate();
  out_ += std::to_string(value);
}

void JsonWriter::Double(double value) {
  Separate();
  // NaN and infinities have no JSON form, so they are written as null.
  if (!std::isfinite(value)) {
    out_ += "null";
    return;
  }
  char buffer[64];
  // Seventeen significant digits read back as the same double, so 0.1 prints as
  // 0.10000000000000001.
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  out_ += buffer;
}

void JsonWriter::Bool(bool value) {
  Separate();
  out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
  Separate();
  out_ += "null";
}

void JsonWriter::String(std::string_view utf8) {
  Separate();
  out_ += '"';
  for (unsigned char c : utf8) {
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      default:
        if (c < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
          out_ += buffer;
        } else {
          out_ += static_cast<char>(c);
        }
    }
  }
  out_ += '"';
}

void JsonWriter::String(const WCHAR* text) {
  if (!text) {
    Null();
    return;
  }
  String(ToUtf8(text));
}

void JsonWriter::String(const WCHAR* text, std::size_t maxUnits) {
  if (!text) {
    Null();
    return;
  }
  std::size_t n = 0;
  while (n < maxUnits && text[n]) ++n;
  String(ToUtf8(std::u16string_view(text, n)));
}

}  // namespace plat
