/*
 * Turns a store file or a save-game file into readable text. The kind of object found in the file
 * decides the path: one that holds bytes is read as a store and printed entry by entry, another is
 * printed as a single tree. A format fault inside a store's entry becomes part of the output,
 * while one in the file itself ends the dump.
 */
#include "app/dump.h"

#include <fmt/ostream.h>

#include "core/persistence/save_state_manager.h"
#include "core/persistence/store_file.h"
#include "engine/serialisation/files.h"
#include "engine/serialisation/nrbf_printer.h"

namespace {

using engine::nrbf::Printer;
using engine::nrbf::StoredObject;

/// None for an object of an unknown type.
std::optional<std::string> TreeOf(const StoredObject& object) {
  // Tried first, so that a save game shows its decoded state rather than the record around it.
  if (const auto state = object.As<SaveGameData>())
    return Printer::Print(*SaveStateManager::DecodeState(state));
  std::optional<std::string> tree;
  // The tree stays empty unless the visitor is called, and the callers take that as an unknown
  // type.
  VisitRootRecord(object, [&](const auto& record) { tree = Printer::Print(record); });
  return tree;
}

/// One bad entry does not hide the others.
std::string DescribeEntry(const engine::Bytes& bytes) try {
  const StoredObject object(bytes);
  return TreeOf(object).value_or(fmt::format("not a known record: {}\n", object.Description()));
} catch (const engine::FormatError& error) {
  return fmt::format("not a readable record: {}\n", error.what());
}

void DumpStore(const SaveStore& store, std::ostream& out) {
  out << store.Dump();
  for (const auto& [key, bytes] : store.byteArrays())
    fmt::print(out, "\n{}: {}", engine::EscapedText(key), DescribeEntry(*bytes));
}

}  // namespace

void DumpSaveFile(const std::filesystem::path& file, std::ostream& out) try {
  const StoredObject object(engine::ReadFile(file));
  if (object.AsBytes()) return DumpStore(FromStoreFile(object), out);
  const std::optional<std::string> tree = TreeOf(object);
  if (!tree) throw engine::FormatError(0, "expected a store or a save game, found " + object.Description());
  out << *tree;
} catch (const engine::FormatError& error) {
  // Also reached by the fault thrown above for an unknown type, so both kinds of message begin
  // with the file's name.
  throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}
