#include "platform/saved_game_framing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/clocks.h"

namespace {

TEST(SavedGameFraming, RecordLiesAtTheStartOfAZeroFilledBufferOfTheSlotSize) {
  SaveStore store;
  store.SetInt("coins", 7);
  const std::optional<engine::Bytes> framed = FrameSavedGame(store, "main", 6144);
  ASSERT_TRUE(framed);
  EXPECT_EQ(framed->size(), 6'291'456u);
  EXPECT_EQ(store.Header(), "main");
  const engine::Bytes record = store.Serialize();
  EXPECT_TRUE(std::equal(record.begin(), record.end(), framed->begin()));
  EXPECT_TRUE(std::all_of(framed->begin() + std::ptrdiff_t(record.size()), framed->end(),
                          [](std::uint8_t byte) { return byte == 0; }));

  const SaveStore read = ReadSavedGame(*framed);
  EXPECT_EQ(read.Header(), "main");
  EXPECT_EQ(read.GetInt("coins"), 7);
}

TEST(SavedGameFraming, RecordFitsUpToTheBufferLengthAndSizeMustBePositive) {
  const engine::Bytes none, kib(1024, 5), more(1025, 5);
  struct Case {
    const engine::Bytes& record;
    std::int32_t sizeKiB;
    bool fits;
  };
  for (const Case& c : {Case{kib, 1, true}, Case{more, 1, false}, Case{more, 2, true}, Case{kib, 0, false},
                        Case{none, 0, false}, Case{none, -1, false},
                        Case{kib, std::int32_t{-2147483647 - 1}, false}}) {
    const auto framed = FrameSavedGame(c.record, c.sizeKiB);
    EXPECT_EQ(framed.has_value(), c.fits) << c.record.size() << " bytes in " << c.sizeKiB << " KiB";
    if (framed) {
      EXPECT_EQ(framed->size(), std::size_t(c.sizeKiB) * 1024);
    }
  }
}

TEST(SavedGameFraming, BytesThatHoldNoStoreLeaveTheOldOne) {
  SaveStore store;
  store.SetString("name", "kept");
  const engine::Bytes damaged = {1, 2, 3};
  EXPECT_THROW(ReplaceFromSavedGame(store, damaged), engine::FormatError);
  EXPECT_EQ(store.GetString("name"), "kept");

  SaveStore other;
  other.SetBool("other", true);
  ReplaceFromSavedGame(store, *FrameSavedGame(other, "second", 1));
  EXPECT_FALSE(store.HasKey("name"));
  EXPECT_TRUE(store.GetBool("other"));
}

TEST(SavedGameFraming, SecondsSince2016InTheGeneralFormat) {
  struct Case {
    double seconds;
    const char* text;
  };
  for (const Case& c : {Case{0, "0"}, Case{37.5, "37.5"}, Case{347155200.125, "347155200.125"},
                        Case{1.0 / 3, "0.333333333333333"}, Case{0.00001, "1E-05"}, Case{0.0001, "0.0001"},
                        Case{-2.5, "-2.5"}, Case{1234567890123456.0, "1.23456789012346E+15"}}) {
    EXPECT_EQ(SavedGameSecondsText(c.seconds), c.text) << c.seconds;
  }
  engine::Clocks::utcTime = kSavedGameEpoch + 60.5;
  EXPECT_EQ(SavedGameSecondsText(engine::Clocks::UtcNow() - kSavedGameEpoch), "60.5");
  engine::Clocks::utcTime.reset();
  EXPECT_GT(engine::Clocks::UtcNow(), 1.7e9);
}

}  // namespace
