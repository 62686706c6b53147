#include "fuzz/checks.h"
#include "platform/saved_game_framing.h"

// Any bytes as a loaded saved game: either the store they give frames and reads back the same, at the
// smallest size that holds it and not at one KiB less, or they are refused and the old store stays.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SaveStore store;
  store.SetHeader("old");
  store.SetInt("kept", 1);
  const engine::Bytes old = store.Serialize();
  if (!Accepts([&] { ReplaceFromSavedGame(store, {data, size}); })) {
    Require(store.Serialize() == old);
    return 0;
  }
  const std::string header = store.Header();
  const engine::Bytes record = store.Serialize();
  const auto sizeKiB = static_cast<std::int32_t>(record.size() / 1024 + (record.size() % 1024 != 0));
  Require(!FrameSavedGame(record, sizeKiB - 1));
  const std::optional<engine::Bytes> framed = FrameSavedGame(store, header, sizeKiB);
  Require(framed && framed->size() == std::size_t(sizeKiB) * 1024);
  SaveStore again;
  Require(Accepts([&] { again = ReadSavedGame(*framed); }));
  Require(again.Serialize() == record && again.Dump() == store.Dump());
  return 0;
}
