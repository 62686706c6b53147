#pragma once

#include <type_traits>

#include "engine/serialisation/bytes.h"
#include "engine/serialisation/nrbf_format.h"

/// The values one after the other, as the format spells them.
inline engine::Bytes Spell(const auto&... parts) {
  engine::ByteWriter out;
  const auto add = [&]<class T>(const T& part) {
    if constexpr (std::is_same_v<T, engine::Bytes>) {
      out.WriteBytes(part);
    } else {
      out.Write(part);
    }
  };
  (add(parts), ...);
  return out.Take();
}

/// A stream of the records, whose root is object 1 and whose library 2 is "Any".
inline engine::Bytes Stream(const auto&... records) {
  using enum engine::nrbf::RecordType;
  return Spell(Header, 1, -1, 1, 0, Library, 2, "Any", records..., End);
}
