/*
 * Any bytes accepted as a store file must keep their content when written and read again; the byte
 * arrays inside are then checked as record streams.
 */
#include "core/persistence/store_file.h"
#include "fuzz/checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using engine::nrbf::StoredObject;
  SaveStore store;
  if (!Accepts([&] { store = FromStoreFile(StoredObject({data, data + size})); })) return 0;
  Require(FromStoreFile(StoredObject(ToStoreFile(store))).Serialize() == store.Serialize());
  for (const auto& [key, bytes] : store.byteArrays()) CheckRecordStream(*bytes);
  return 0;
}
