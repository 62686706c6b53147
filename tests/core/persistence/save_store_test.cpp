/*
 * Checks a store that keeps integers, flags, strings, floats and byte arrays in five separate
 * tables under one header. The tests fix its exact byte layout, since files have to stay readable,
 * and cover merging, deleting and reading back. Reading replaces the whole content or, on bad
 * bytes, throws and leaves everything as it was.
 */
#include "core/persistence/save_store.h"

#include "core/persistence/store_file.h"
#include "tests/support/world_test.h"

namespace {

using engine::Bytes;

TEST(SaveStore, ByteLayout) {
  SaveStore store;
  // An empty store takes 1 byte for the length of its empty header and 4 for each of the five
  // counts: 1 + 5 x 4 = 21, all zero.
  EXPECT_EQ(store.Serialize(), Bytes(21));

  Bytes file = {0, 1, 0, 0, 0, 255, 255, 255, 255, 1, 0, 0, 0, 0, 0, 0, 0, 15, 1, 0, 0, 0, 21, 0, 0, 0, 2};
  // The 27 bytes above are followed by the 21 zero bytes of the empty store, which makes 48, and
  // then by one closing byte.
  file.resize(48);
  file.push_back(11);
  EXPECT_EQ(ToStoreFile(store), file);

  store.SetInt("a", 1);
  EXPECT_EQ(store.Serialize(),
            (Bytes{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'a', 1, 0, 0, 0}));

  // The keys are set from "e" down to "b", but the bytes follow the fixed order of the tables.
  // String lengths count UTF-8 bytes, so "é" has length 2.
  store.SetHeader("h");
  store.SetBytes("e", std::make_shared<Bytes>(2, 7));
  store.SetFloat("d", 1);
  store.SetString("c", "é");
  store.SetBool("b", true);
  // clang-format off
  EXPECT_EQ(store.Serialize(), (Bytes{1, 'h', 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                                      1, 'a', 1, 0, 0, 0,
                                      1, 'b', 1,
                                      1, 'c', 2, 0xC3, 0xA9,
                                      1, 'd', 0, 0, 0x80, 0x3F,
                                      1, 'e', 2, 0, 0, 0, 7, 7}));
  // clang-format on
}

TEST(SaveStore, DeserializeReplacesEverythingAndIgnoresPadding) {
  SaveStore store;
  store.SetHeader("Slot");
  store.SetInt("b", -2);
  store.SetInt("B", 3);
  // The same key is used in all five tables, and none of the entries may replace another.
  store.SetBool("b", true);
  store.SetString("b", "text");
  store.SetFloat("b", 0.5f);
  store.SetBytes("b", nullptr);
  Bytes padded = store.Serialize();
  padded.resize(1000);

  const LogCapture log;
  SaveStore other;
  other.SetInt("old", 1);
  // The zeros after the last entry are ignored, and the earlier "old" entry is gone afterwards.
  // Keys are ordered by character code, so "B" comes before "b".
  other.Deserialize(padded);
  EXPECT_EQ(other.Header(), "Slot");
  EXPECT_EQ(other.Dump(),
            "Entries: 6\nB (integer) = 3\nb (integer) = -2\nb (flag) = true\nb (string) = text\nb (float) = "
            "0.5\nb (bytes)\n");
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("integers: 2, flags: 1")));
}

TEST(SaveStore, MergeTakesEveryTableOfTheNewerOverTheOlder) {
  SaveStore older;
  older.SetInt("a", 1);
  older.SetInt("kept", 7);
  older.SetBool("a", false);
  older.SetString("a", "old");
  older.SetFloat("a", 1);
  older.SetBytes("a", std::make_shared<Bytes>(1, 1));
  SaveStore newer;
  newer.SetInt("a", 2);
  newer.SetInt("new", 3);
  newer.SetBool("a", true);
  newer.SetString("a", "new");
  newer.SetFloat("a", 2);
  const auto newerBytes = std::make_shared<Bytes>(2, 2);
  newer.SetBytes("a", newerBytes);
  older.Merge(newer);
  EXPECT_EQ(older.Dump(),
            "Entries: 7\na (integer) = 2\nkept (integer) = 7\nnew (integer) = 3\na (flag) = true\n"
            "a (string) = new\na (float) = 2\na (bytes)\n");
  // Compares pointers: the merged store shares the newer store's array and does not copy it.
  EXPECT_EQ(older.GetBytes("a"), newerBytes);
}

TEST(SaveStore, ByteArraysAreApartFromTheValueTables) {
  SaveStore store;
  const auto array = std::make_shared<Bytes>(3);
  store.SetBytes("k", array);
  EXPECT_FALSE(store.HasKey("k"));
  store.SetInt("k", 1);
  store.SetBool("k", true);
  store.SetString("k", "s");
  store.SetFloat("k", 1);
  EXPECT_TRUE(store.HasKey("k"));

  // Removes the key from the four value tables at once. The byte array under the same key stays
  // until DeleteBytes.
  store.DeleteKey("k");
  EXPECT_EQ(store.GetInt("k"), 0);
  EXPECT_EQ(store.GetString("k"), "");
  EXPECT_FALSE(store.HasKey("k"));
  EXPECT_EQ(store.GetBytes("k"), array);
  store.DeleteBytes("k");
  EXPECT_EQ(store.GetBytes("k"), nullptr);
}

TEST(SaveStore, BadBytesChangeNothing) {
  const auto bytesOf = [](std::array<std::int32_t, 5> counts, const Bytes& entries) {
    engine::ByteWriter out;
    out.Write("header");
    for (const std::int32_t count : counts) out.Write(count);
    out.WriteBytes(entries);
    return out.Take();
  };
  SaveStore store;
  // A negative count reads as an empty table, and any flag byte other than 0, such as 9, reads as
  // true.
  store.Deserialize(bytesOf({-1, 2, 0, 0, 0}, {1, 'z', 0, 1, 'a', 9}));
  EXPECT_TRUE(store.GetBool("a"));
  store.SetHeader("mine");
  const Bytes before = store.Serialize();

  // In turn: no bytes at all, a count far beyond the data, a key that comes twice, an array length
  // of -1, and one of 0x7FFFFFFF with no data behind it.
  for (const Bytes& bad : {Bytes(), bytesOf({0, INT32_MAX, 0, 0, 0}, {1, 'x', 1}),
                           bytesOf({0, 2, 0, 0, 0}, {1, 'x', 1, 1, 'x', 0}),
                           bytesOf({0, 0, 0, 0, 1}, {1, 'x', 255, 255, 255, 255}),
                           bytesOf({0, 0, 0, 0, 1}, {1, 'x', 255, 255, 255, 127})}) {
    EXPECT_THROW(store.Deserialize(bad), engine::FormatError);
    EXPECT_EQ(store.Serialize(), before);
  }
}

}  // namespace
