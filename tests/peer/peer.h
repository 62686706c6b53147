#pragma once

#include <string>
#include <vector>

/// Runs peer.cs under Mono and returns what it prints. Throws if it fails.
std::string RunPeer(const std::vector<std::string>& arguments);
