#pragma once

// How a store keeps an object: its binary object stream, as a byte array. The reader names the type it
// wants (`StoredObject::As<T>`), so stored bytes build no other.

#include "core/persistence/save_store.h"
#include "engine/serialisation/nrbf_reader.h"
#include "engine/serialisation/nrbf_writer.h"

/// None for no bytes. Throws an `engine::FormatError` for bytes that are no stream.
[[nodiscard]] inline engine::nrbf::StoredObject ObjectFromBytes(const SaveStore::ByteArray& bytes) {
  return bytes ? engine::nrbf::StoredObject(*bytes) : engine::nrbf::StoredObject();
}

template <engine::nrbf::Record T>
[[nodiscard]] SaveStore::ByteArray BytesFromObject(const T& object) {
  return std::make_shared<engine::Bytes>(engine::nrbf::Writer::Write(object));
}
