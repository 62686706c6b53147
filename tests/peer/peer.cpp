/*
 * Runs the configured peer command through the shell and collects its output; an empty command
 * means that there is no peer.
 */
#include "tests/peer/peer.h"

#include <cstdio>
#include <stdexcept>
#include <string_view>

bool HavePeer() {
  return !std::string_view(PEER_COMMAND).empty();
}

std::string RunPeer(const std::vector<std::string>& arguments) {
  if (!HavePeer()) throw std::runtime_error("Mono is not installed");
  std::string command = PEER_COMMAND;
  for (const std::string& argument : arguments) command += " '" + argument + "'";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start " + command);
  std::string output;
  // Held as an int, so that the byte 0xFF stays distinct from EOF.
  for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) output += static_cast<char>(c);
  // Waits for the process to end, after its output has been read to the end.
  if (pclose(pipe) != 0) throw std::runtime_error(command + " failed");
  return output;
}
