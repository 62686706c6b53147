#pragma once

// What must hold for any input. A `FormatError` is the one way to refuse it; any other exception is a crash.

#include <cstdlib>

#include "core/persistence/save_records.h"
#include "core/persistence/save_text.h"
#include "engine/serialisation/nrbf_printer.h"
#include "engine/serialisation/nrbf_writer.h"

inline void Require(bool condition) {
  if (!condition) std::abort();
}

/// False if the input is refused.
bool Accepts(auto read) try {
  read();
  return true;
} catch (const engine::FormatError&) {
  return false;
}

/// Whatever record the stream gives can be printed and decoded, and is the same once stored again.
inline void CheckRecordStream(engine::ByteView stream) {
  using namespace engine::nrbf;
  Accepts([&] {
    VisitRootRecord(StoredObject({stream.begin(), stream.end()}), []<class T>(const T& record) {
      std::shared_ptr<T> again;
      Require(Accepts([&] { again = StoredObject(Writer::Write(record)).As<T>(); }));
      Require(Printer::Print(*again) == Printer::Print(record));
      if constexpr (std::is_same_v<T, SaveGameData>) {
        for (const StoryFlagEntry& entry : engine::ElementsOf(record.storyFlagsA)) {
          const std::string name = DecodeSaveText(entry.name);
          Require(DecodeSaveText(EncodeSaveText(name)) == name);
        }
      }
    });
  });
}
