#pragma once

#include <iosfwd>
#include <string>
#include <vector>

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitBadInput = 2;

/// The `adventure` command, given its arguments without the program name. Returns the exit status.
int RunAdventure(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);
