#pragma once

// How a store lies in a console saved game. Apart from the services component, so that the fuzz build,
// which compiles few files, has it.

#include <cstdint>
#include <optional>
#include <string>

#include "core/persistence/save_store.h"
#include "engine/serialisation/bytes.h"

/// The bytes of a saved game of `sizeKiB` KiB: the record at the start, zeros after it. None when the
/// record is longer than that, or the size is 0 or less.
[[nodiscard]] std::optional<engine::Bytes> FrameSavedGame(engine::ByteView record, std::int32_t sizeKiB);
/// The record of the store, its header set to the slot's name first, framed as above.
[[nodiscard]] std::optional<engine::Bytes> FrameSavedGame(
    SaveStore& store, std::string slotName, std::int32_t sizeKiB);

/// A fresh store from a saved game's bytes, zeros after the record ignored. Throws an
/// `engine::FormatError` for bytes that hold no store.
[[nodiscard]] SaveStore ReadSavedGame(engine::ByteView bytes);
/// Replaces the store by the one in the bytes, or throws as above and leaves it as it was.
void ReplaceFromSavedGame(SaveStore& store, engine::ByteView bytes);

/// 2016-01-01 00:00:00 UTC in seconds since 1970, from which second-slot names count.
inline constexpr double kSavedGameEpoch = 1451606400.0;
/// The seconds as a second-slot name writes them: the general number format of the invariant culture
/// with 15 significant digits ("37.5", "1E-05", "1.23456789012346E+15").
[[nodiscard]] std::string SavedGameSecondsText(double seconds);
