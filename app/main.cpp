/*
 * Passes the arguments after the program's name and both output streams to RunAdventure.
 */
#include <iostream>

#include "app/runner.h"

int main(int argc, char** argv) {
  return RunAdventure({argv + 1, argv + argc}, std::cout, std::cerr);
}
