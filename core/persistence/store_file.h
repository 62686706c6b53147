#pragma once

// The store's file: a stream of the binary object format whose root is the store's bytes.

#include "core/persistence/save_store.h"
#include "engine/serialisation/nrbf_reader.h"

[[nodiscard]] engine::Bytes ToStoreFile(const SaveStore& store);

/// Throws an `engine::FormatError` unless the file's object is a byte array that holds a store. For a fault
/// in the store, the offset counts from the start of that array.
[[nodiscard]] SaveStore FromStoreFile(const engine::nrbf::StoredObject& file);
