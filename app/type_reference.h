#pragma once

#include <iosfwd>

/// Writes, in Markdown, every registered component and asset type with its fields, their types and
/// defaults, and the operations that an input script may call. Needs no world and makes its own.
void PrintTypes(std::ostream& out);
