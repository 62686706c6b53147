#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

/// The languages of the game's texts. The settings record and scene data hold them as these numbers.
enum class TextLanguage : std::int32_t {
  kGerman = 0,
  kEnglish = 1,
  kSpanish = 2,
  kRussian = 3,
  kCzech = 4,
  kFrench = 5,
  kUkrainian = 6,
  kChineseTraditional = 7,
  kChineseSimplified = 8,
  kKorean = 9,
  kJapanese = 10,
  kPolish = 11,
};

inline constexpr std::size_t kTextLanguageCount = 12;

/// The language that a stored number names; none outside 0 to 11.
[[nodiscard]] constexpr std::optional<TextLanguage> TextLanguageFromNumber(std::int32_t number) {
  if (number < 0 || number >= static_cast<std::int32_t>(kTextLanguageCount)) return std::nullopt;
  return static_cast<TextLanguage>(number);
}

[[nodiscard]] constexpr std::int32_t NumberOf(TextLanguage language) {
  return static_cast<std::int32_t>(language);
}

/// One entry for each text language, in the order of their numbers.
template <class T>
using TextLanguageTable = std::array<T, kTextLanguageCount>;

template <class T>
[[nodiscard]] constexpr const T& InLanguage(const TextLanguageTable<T>& table, TextLanguage language) {
  return table[static_cast<std::size_t>(language)];
}
