#include "engine/serialisation/files.h"

#include "tests/support/world_test.h"

namespace {

using namespace engine;

class Files : public WorldTest {};

TEST_F(Files, AppendToFileCreatesThenAppends) {
  const auto file = folder.path() / "notes.txt";
  AppendToFile(file, "one\n");
  AppendToFile(file, "two\n");
  const Bytes content = ReadFile(file);
  EXPECT_EQ(std::string(content.begin(), content.end()), "one\ntwo\n");
}

}  // namespace
