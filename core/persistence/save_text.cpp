#include "core/persistence/save_text.h"

#include <utf8.h>

#include "core/config.h"
#include "core/text.h"

namespace {

/// No shift keeps every code unit out of the surrogates, which UTF-8 cannot carry. One that lands there
/// travels in the last plane, and decoding looks at the low 16 bits only.
char32_t ToCharacter(char16_t unit) {
  constexpr char32_t kLastPlane = 0x100000;
  const bool isSurrogate = unit >= 0xD800 && unit <= 0xDFFF;
  return isSurrogate ? kLastPlane + unit : unit;
}

}  // namespace

std::string EncodeSaveText(std::string_view name) try {
  std::string text(config::kSaveTextMarker);
  for (const char16_t unit : utf8::utf8to16(name)) {
    utf8::append(ToCharacter(static_cast<char16_t>(unit + config::kSaveTextShift)), text);
  }
  return text;
} catch (const utf8::exception&) {
  return std::string(name);
}

std::string DecodeSaveText(std::string_view text) try {
  const std::size_t start = text.starts_with(config::kSaveTextMarker) ? config::kSaveTextMarker.size() : 0;
  std::u16string units;
  for (const char32_t character : utf8::utf8to32(text.substr(start))) {
    units += static_cast<char16_t>(character - config::kSaveTextShift);
  }
  return utf8::utf16to8(units);
} catch (const utf8::exception&) {
  return std::string(text);
}

bool HasSaveTextMarker(std::string_view text) {
  return ContainsText(text, config::kSaveTextMarker);
}
