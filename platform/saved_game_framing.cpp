/*
 * Pads a serialised store with zeros to a fixed size and reads such bytes back into a store.
 */
#include "platform/saved_game_framing.h"

#include <cstdio>
#include <cstring>

std::optional<engine::Bytes> FrameSavedGame(engine::ByteView record, std::int32_t sizeKiB) {
  // Widened before multiplying: 2097152 KiB is 2147483648 bytes, one more than a signed 32-bit
  // integer holds.
  const std::int64_t size = std::int64_t{sizeKiB} * 1024;
  if (size <= 0 || static_cast<std::uint64_t>(record.size()) > static_cast<std::uint64_t>(size)) {
    return std::nullopt;
  }
  engine::Bytes buffer(static_cast<std::size_t>(size), 0);
  if (!record.empty()) std::memcpy(buffer.data(), record.data(), record.size());
  return buffer;
}

std::optional<engine::Bytes> FrameSavedGame(SaveStore& store, std::string slotName, std::int32_t sizeKiB) {
  // The header must be set before `Serialize`, or the record would carry the earlier one.
  store.SetHeader(std::move(slotName));
  return FrameSavedGame(store.Serialize(), sizeKiB);
}

SaveStore ReadSavedGame(engine::ByteView bytes) {
  SaveStore store;
  store.Deserialize(bytes);
  return store;
}

// The new store is complete before the assignment, so a throw cannot leave `store` half replaced.
void ReplaceFromSavedGame(SaveStore& store, engine::ByteView bytes) { store = ReadSavedGame(bytes); }

std::string SavedGameSecondsText(double seconds) {
  // "%.15G" is the same format but for the exponent, which has at least two digits in both.
  char text[32];
  std::snprintf(text, sizeof text, "%.15G", seconds);
  return text;
}
