/*
 * Any bytes either load into a store that survives another round trip, or are refused and leave it
 * like a new one.
 */
#include "core/persistence/save_store.h"
#include "fuzz/checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SaveStore store;
  if (!Accepts([&] { store.Deserialize({data, size}); })) {
    Require(store.Serialize() == SaveStore().Serialize());
    return 0;
  }
  SaveStore again;
  again.Deserialize(store.Serialize());
  Require(again.Serialize() == store.Serialize() && again.Dump() == store.Dump());
  return 0;
}
