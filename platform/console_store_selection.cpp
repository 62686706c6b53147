/*
 * Turns a selector and a key into one of two stores; a lookup may find none, while a write gets a
 * store whatever the selector.
 */
#include "platform/console_store_selection.h"

SaveStore* ConsoleStoreSelection::Holder(int selector, std::string_view key, HasTest has) const {
  switch (selector) {
    case 0: return &main_;
    case 1: return &second_;
    case 2:
      if ((main_.*has)(key)) return &main_;
      if ((second_.*has)(key)) return &second_;
      return nullptr;
    default: return nullptr;
  }
}

SaveStore& ConsoleStoreSelection::Target(int selector, std::string_view key, HasTest has) const {
  if (selector == 1) return second_;
  // A key held by both stores is written in the main one, matching the order in Holder.
  if (selector == 2 && !(main_.*has)(key) && (second_.*has)(key)) return second_;
  return main_;
}
