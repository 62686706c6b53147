/*
 * Checks the reader, writer and printer of a binary object format, mostly against streams put
 * together by hand. Spell turns its arguments into bytes, and Stream puts a header and library 2
 * in front of them; object 1 is the root. Reading the root as a Tree gives null when it is of
 * another type and throws a FormatError when the stream is malformed or its values do not fit.
 */
#include <gmock/gmock.h>

#include "engine/serialisation/nrbf_printer.h"
#include "engine/serialisation/nrbf_reader.h"
#include "engine/serialisation/nrbf_writer.h"
#include "tests/support/nrbf_spelling.h"

namespace {

using namespace engine::nrbf;
using engine::Bytes;
using enum RecordType;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Tree {
  static constexpr std::string_view kClassName = "Tree";
  // Members are matched by these names, so a stream may hold them in another order, lack some or
  // carry others.
  static void Describe(auto& fields) {
    fields.Field("name", &Tree::name);
    fields.Field("height", &Tree::height);
    fields.Field("children", &Tree::children);
  }

  std::string name;
  // A stream without a height leaves the 9 in place, which tells an absent member from a stored
  // zero.
  std::int32_t height = 9;
  engine::SharedList<Tree> children;
};

Bytes Repeat(int count, auto make) {
  engine::ByteWriter out;
  for (int i = 0; i < count; ++i) out.WriteBytes(make(i));
  return out.Take();
}

/// The start of a tree whose values follow in this order: children, name.
Bytes TreeClass(int id = 1) {
  // Height is left out, and the last 2 is the id of the library that the class belongs to.
  return Spell(Class, id, "Tree", 2, "children", "name", BinaryType::Object, BinaryType::String, 2);
}

/// List 3, with its array in place.
Bytes ListOfTrees(int size, int length, const Bytes& elements) {
  // The list's own count and the length of the array behind it are separate arguments, so they can
  // disagree. The array stands where the value of _items belongs, so the value of _size comes
  // after it.
  return Spell(SystemClass, 3, "System.Collections.Generic.List`1[[Tree, Any]]", 2, "_items", "_size",
               BinaryType::Object, BinaryType::Primitive, PrimitiveType::Int32, ObjectArray, 4, length,
               elements, size);
}

std::shared_ptr<Tree> ReadTree(const Bytes& stream) {
  return StoredObject(stream).As<Tree>();
}

TEST(Nrbf, ReadsMembersByNameWhereverTheirObjectsStand) {
  constexpr int kHuge = 2'000'000'000;
  // The array claims two billion slots: a null, two trees and a run of the other kHuge - 3 nulls.
  // Nulls are dropped, which leaves a list of 2. The second tree's "age" matches no member and is
  // skipped, and its name refers to string 7, which is defined only after the list.
  const Bytes elements =
      Spell(Null, ClassWithId, -5, 1, ShortNullRun, std::uint8_t{2},  // A run over two members.
            Class, 6, "Tree", 2, "age", "name", BinaryType::Object, BinaryType::String, 2, TypedPrimitive,
            PrimitiveType::Double, 1.0, Reference, 7, NullRun, kHuge - 3);
  const Bytes stream = Stream(String, 8, "oak", TreeClass(), ListOfTrees(kHuge, kHuge, elements), Reference,
                              8, String, 7, "twig\n");
  EXPECT_EQ(Printer::Print(*ReadTree(stream)), R"(Tree
  name: "oak"
  height: 9
  children: list #1 of 2
    - Tree
      name: ""
      height: 9
      children: null
    - Tree
      name: "twig\n"
      height: 9
      children: null
)");
}

TEST(Nrbf, RootOfAnotherTypeIsAbsent) {
  for (const Bytes& stream :
       {Stream(Class, 1, "Bush", 0, 2), Stream(String, 1, "Tree"), Writer::WriteByteArray({})}) {
    EXPECT_EQ(ReadTree(stream), nullptr);
  }
  EXPECT_EQ(StoredObject().As<Tree>(), nullptr);
  EXPECT_FALSE(StoredObject(Stream(PrimitiveArray, 1, 1, PrimitiveType::Int32, 7)).AsBytes());
}

TEST(Nrbf, BadStreamIsRefusedWithItsProblemAndOffset) {
  const auto childrenOfRoot = [](const Bytes& list) { return Stream(TreeClass(), list, Null); };
  // The wide class spells 1000 members in about 2,000 bytes, and each of 100 further objects fills
  // them with a null run, 14 bytes in all. That makes 101,000 values in roughly 3,400 bytes.
  const auto manyNames = Repeat(1000, [](int) { return Spell(""); });
  const auto manyTypes = Repeat(1000, [](int) { return Spell(BinaryType::Object); });
  // For the undefined reference and the duplicate, the offset is where the record starts. Stream's
  // own prefix takes 26 bytes, so a reference after an array record of 1 + 4 + 4 bytes is at 35,
  // and a second string after one of 1 + 4 + 1 + 1 bytes is at 33. In the expansion case, 1000
  // references lead to one tree with a name of 5000 characters, so about ten thousand bytes would
  // grow to five million characters. In the case after it, tree 1 contains itself.
  const std::pair<Bytes, std::string> cases[] = {
      {{}, "at byte 0: the data ends early"},
      {Spell("plain text"), "at byte 0: there is no serialisation header"},
      {Spell(Header, 1, -1, 2, 0), "version"},
      {Stream(), "object 1 is not defined"},
      {Stream(ObjectArray, 1, 1, Reference, 5), "at byte 35: object 5 is not defined"},
      {Stream(String, 1, "a", String, 1, "b"), "at byte 33: object 1 is defined twice"},
      {Stream(Library, 2, "Again"), "library 2 is defined twice"},
      {Stream(Class, 1, "Tree", 0, 9), "library 9 is not defined"},
      {Stream(ClassWithId, 1, 7), "at byte 26: no earlier class has the id 7"},
      {Stream(RecordType{21}), "unexpected record type 21"},
      {Stream(Class, 1, "Tree", 1, "a", BinaryType{8}), "unknown member type 8"},
      {Stream(PrimitiveArray, 1, 0, PrimitiveType{4}), "unknown primitive type 4"},
      {Stream(String, 1, -1, -1), "more than five bytes"},
      {Stream(ObjectArray, 1, -1), "a length of -1"},
      {Stream(ObjectArray, 1, 2, NullRun, 3), "a run of 3 nulls"},
      {Stream(ObjectArray, 1, 2, NullRun, 0), "a run of 0 nulls"},

      // Streams that ask for far more than their size.
      {Stream(PrimitiveArray, 1, INT32_MAX, PrimitiveType::Double), "ends early"},
      {Stream(Class, 1, "Tree", INT32_MAX), "too many members"},
      {Stream(Array, 1, ArrayKind::Rectangular, 2, INT32_MAX, INT32_MAX), "too long"},
      {Stream(Repeat(1000, [](int i) { return Spell(ObjectArray, i, 1); })), "nested too deeply"},
      {Stream(Class, 1, "Wide", 1000, manyNames, manyTypes, 2, NullRun, 1000,
              Repeat(100, [](int i) { return Spell(ClassWithId, 10 + i, 1, NullRun, 1000); })),
       "more values than bytes"},
      {Stream(TreeClass(), ListOfTrees(1000, 1000, Repeat(1000, [](int) { return Spell(Reference, 5); })),
              Null, ClassWithId, 5, 1, Null, String, 6, std::string(5000, 'x')),
       "expand to too much"},
      {Stream(TreeClass(), ListOfTrees(1, 1, Spell(Reference, 1)), Null, String, 9, std::string(500, ' ')),
       "nested too deeply"},

      // Well formed, but no tree.
      {Stream(TreeClass(), Null, Reference, 1), "expected a string, found class \"Tree\""},
      {Stream(Class, 1, "Tree", 1, "height", BinaryType::Primitive, PrimitiveType::Single, 2, 1.0f),
       "expected an integer, found a float"},
      {childrenOfRoot(Spell(Reference, 1)), "expected a list of Tree"},
      {childrenOfRoot(ListOfTrees(1, 1, Spell(Class, 5, "Bush", 0, 2))),
       "expected Tree, found class \"Bush\""},
      {childrenOfRoot(ListOfTrees(2, 1, Spell(Null))), "size of 2 does not fit"},
      {childrenOfRoot(ListOfTrees(-1, 1, Spell(Null))), "size of -1 does not fit"},
  };
  for (const auto& [stream, problem] : cases) {
    EXPECT_THAT([&stream = stream] { ReadTree(stream); },
                ThrowsMessage<engine::FormatError>(HasSubstr(problem)));
  }
}

TEST(Nrbf, SharedListsAreWrittenReadAndPrintedOnce) {
  // Spelt out, this would be 2^40 trees.
  Tree tree;
  // Each level puts two copies of the tree so far into a new list, and both copies point at the
  // same list below. The 40 levels take only 80 trees in memory.
  for (int level = 0; level < 40; ++level) tree.children = std::make_shared<std::vector<Tree>>(2, tree);
  const Bytes stream = Writer::Write(tree);
  const auto read = ReadTree(stream);
  // Compares pointers, not contents: both trees must hold the very same list after reading.
  EXPECT_EQ(read->children->front().children, read->children->back().children);
  EXPECT_EQ(Printer::Print(*read), Printer::Print(tree));
  EXPECT_EQ(Writer::Write(*read), stream);
}

}  // namespace
