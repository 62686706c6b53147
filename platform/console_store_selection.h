#pragma once

#include <string_view>

#include "core/persistence/save_store.h"

/// Which of the console's two stores an operation of the store facade applies to. The selector is 0 for
/// the main store, 1 for the second, 2 for whichever holds the key (the main one tried first).
class ConsoleStoreSelection {
 public:
  /// Tells whether a store holds a key: `SaveStore::HasKey` or `SaveStore::HasBytes`.
  using HasTest = bool (SaveStore::*)(std::string_view) const;

  ConsoleStoreSelection(SaveStore& main, SaveStore& second) : main_(main), second_(second) {}

  /// The store a getter, a has-test or a delete reaches: selector 0 or 1 that store; 2 the first that
  /// holds the key; none for 2 when neither does and for any other selector.
  [[nodiscard]] SaveStore* Holder(int selector, std::string_view key, HasTest has) const;
  /// The store a setter writes: 1 the second; 2 the one that holds the key, else the main; any other
  /// selector, 0 included, the main.
  [[nodiscard]] SaveStore& Target(int selector, std::string_view key, HasTest has) const;

  [[nodiscard]] bool Has(int selector, std::string_view key, HasTest has) const {
    const SaveStore* store = Holder(selector, key, has);
    return store && (store->*has)(key);
  }

 private:
  SaveStore& main_;
  SaveStore& second_;
};
