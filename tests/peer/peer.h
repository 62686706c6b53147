#pragma once

#include <string>
#include <vector>

/// Whether Mono was found when the build was configured.
[[nodiscard]] bool HavePeer();

/// Runs peer.cs under Mono and returns what it prints. Throws if it fails or Mono is missing.
std::string RunPeer(const std::vector<std::string>& arguments);

/// Leads a test that needs Mono.
#define SKIP_WITHOUT_PEER() \
  if (!HavePeer()) GTEST_SKIP() << "Mono is not installed"
