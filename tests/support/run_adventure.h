#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"

struct RunResult {
  int status;
  std::string out;
  std::string errors;
};

/// Runs the `adventure` command in this process, which must have no world.
inline RunResult Adventure(const std::vector<std::string>& arguments = {}) {
  std::ostringstream out;
  std::ostringstream errors;
  const int status = RunAdventure(arguments, out, errors);
  return {status, out.str(), errors.str()};
}
