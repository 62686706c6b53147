#pragma once

#include <fmt/format.h>

#include <iterator>
#include <unordered_map>

#include "engine/serialisation/nrbf_record.h"

namespace engine::nrbf {

/// Shows a record as an indented tree, a field or a list item to a line. Lists are numbered, and one that
/// is shared is spelt out only the first time.
class Printer {
 public:
  template <Record T>
  [[nodiscard]] static std::string Print(const T& root) {
    Printer printer;
    printer.Show(root, 0);
    return std::move(printer.text_);
  }

 private:
  static constexpr int kIndent = 2;

  template <class... Args>
  void Add(fmt::format_string<Args...> format, Args&&... args) {
    fmt::format_to(std::back_inserter(text_), format, std::forward<Args>(args)...);
  }

  template <Primitive T>
  void Show(T value, int) {
    Add("{}\n", value);
  }
  void Show(const std::string& text, int) { Add("{:?}\n", text); }
  template <class T>
  void Show(const std::optional<T>& value, int indent) {
    value ? Show(*value, indent) : Add("null\n");
  }
  template <Record T>
  void Show(const T& record, int indent) {
    Add("{}\n", T::kClassName);
    ForEachField<T>([&](std::string_view name, auto field) {
      Add("{:{}}{}: ", "", indent + kIndent, name);
      Show(record.*field, indent + kIndent);
    });
  }
  template <Record T>
  void Show(const SharedList<T>& list, int indent) {
    if (!list) return Add("null\n");
    const auto [known, isNew] = listNumbers_.try_emplace(list.get(), listNumbers_.size() + 1);
    if (!isNew) return Add("list #{} again\n", known->second);
    Add("list #{} of {}\n", known->second, list->size());
    for (const T& item : *list) {
      Add("{:{}}- ", "", indent + kIndent);
      Show(item, indent + kIndent);
    }
  }

  std::string text_;
  std::unordered_map<const void*, std::size_t> listNumbers_;
};

}  // namespace engine::nrbf
