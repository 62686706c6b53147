/*
 * Converts between a store and its file in two layers: the store's own bytes, inside an object
 * stream. Reading checks the outer one first.
 */
#include "core/persistence/store_file.h"

#include "engine/serialisation/nrbf_writer.h"

engine::Bytes ToStoreFile(const SaveStore& store) {
  return engine::nrbf::Writer::WriteByteArray(store.Serialize());
}

SaveStore FromStoreFile(const engine::nrbf::StoredObject& file) {
  const std::optional<engine::ByteView> bytes = file.AsBytes();
  if (!bytes) throw engine::FormatError(0, "expected a byte array, found " + file.Description());
  SaveStore store;
  store.Deserialize(*bytes);
  return store;
}
