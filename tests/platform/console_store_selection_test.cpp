#include "platform/console_store_selection.h"

#include <gtest/gtest.h>

namespace {

TEST(ConsoleStoreSelection, SelectorsByWhereTheKeyIs) {
  enum Where { kNowhere, kMain, kSecond, kBoth };
  enum Store { kNone, kMainStore, kSecondStore };
  struct Case {
    int selector;
    Where where;
    Store holder;  // What getters, has-tests and deletes reach.
    Store target;  // What setters write.
  };
  const Case cases[] = {
      {0, kNowhere, kMainStore, kMainStore},   {0, kSecond, kMainStore, kMainStore},
      {1, kMain, kSecondStore, kSecondStore},  {1, kNowhere, kSecondStore, kSecondStore},
      {2, kBoth, kMainStore, kMainStore},      {2, kMain, kMainStore, kMainStore},
      {2, kSecond, kSecondStore, kSecondStore}, {2, kNowhere, kNone, kMainStore},
      {3, kBoth, kNone, kMainStore},           {-1, kSecond, kNone, kMainStore},
  };
  for (const Case& c : cases) {
    SaveStore main, second;
    if (c.where == kMain || c.where == kBoth) main.SetInt("key", 1);
    if (c.where == kSecond || c.where == kBoth) second.SetInt("key", 2);
    const ConsoleStoreSelection selection(main, second);
    const auto which = [&](const SaveStore* store) {
      return store == &main ? kMainStore : store == &second ? kSecondStore : kNone;
    };
    EXPECT_EQ(which(selection.Holder(c.selector, "key", &SaveStore::HasKey)), c.holder)
        << c.selector << " " << c.where;
    EXPECT_EQ(which(&selection.Target(c.selector, "key", &SaveStore::HasKey)), c.target)
        << c.selector << " " << c.where;
    const bool present = c.holder == kMainStore   ? main.HasKey("key")
                         : c.holder == kSecondStore ? second.HasKey("key")
                                                    : false;
    EXPECT_EQ(selection.Has(c.selector, "key", &SaveStore::HasKey), present) << c.selector << " " << c.where;
  }
}

TEST(ConsoleStoreSelection, ByteArraysAreTestedInTheirOwnTable) {
  SaveStore main, second;
  main.SetInt("key", 1);
  second.SetBytes("key", std::make_shared<engine::Bytes>(engine::Bytes{1}));
  const ConsoleStoreSelection selection(main, second);
  EXPECT_EQ(selection.Holder(2, "key", &SaveStore::HasBytes), &second);
  EXPECT_EQ(selection.Holder(2, "key", &SaveStore::HasKey), &main);
}

}  // namespace
