#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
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

/// Expects the texts in the run's output, in this order.
inline void ExpectInOutput(const RunResult& run, std::initializer_list<std::string_view> texts) {
  std::size_t position = 0;
  for (const std::string_view text : texts) {
    position = run.out.find(text, position);
    ASSERT_NE(position, std::string::npos) << "missing \"" << text << "\" in\n" << run.out << run.errors;
    position += text.size();
  }
}
