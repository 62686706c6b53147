// Its own test program, as it replaces the global allocation functions to measure what a read takes.

#include <gmock/gmock.h>

#include <cstdlib>
#include <new>

#include "engine/config.h"
#include "engine/serialisation/nrbf_reader.h"
#include "engine/serialisation/nrbf_writer.h"
#include "tests/support/nrbf_spelling.h"

namespace {

// Each block is led by its size, so that a release knows what it gives back.
constexpr std::size_t kLead = alignof(std::max_align_t);

thread_local std::size_t liveBytes = 0;
thread_local std::size_t peakBytes = 0;

void* Take(std::size_t size) noexcept {
  auto* block = static_cast<unsigned char*>(std::malloc(size + kLead));
  if (!block) return nullptr;
  *reinterpret_cast<std::size_t*>(block) = size;
  liveBytes += size;
  peakBytes = std::max(peakBytes, liveBytes);
  return block + kLead;
}

void Give(void* pointer) noexcept {
  if (!pointer) return;
  auto* block = static_cast<unsigned char*>(pointer) - kLead;
  liveBytes -= *reinterpret_cast<std::size_t*>(block);
  std::free(block);
}

void* TakeOrThrow(std::size_t size) {
  void* pointer = Take(size);
  if (!pointer) throw std::bad_alloc();
  return pointer;
}

/// The most that was held at once while it lived, beyond what was held when it began.
class PeakMemory {
 public:
  PeakMemory() : start_(liveBytes) { peakBytes = liveBytes; }
  [[nodiscard]] std::size_t bytes() const { return peakBytes - start_; }

 private:
  std::size_t start_;
};

}  // namespace

void* operator new(std::size_t size) {
  return TakeOrThrow(size);
}
void* operator new[](std::size_t size) {
  return TakeOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Take(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Take(size);
}
void operator delete(void* pointer) noexcept {
  Give(pointer);
}
void operator delete[](void* pointer) noexcept {
  Give(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
  Give(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
  Give(pointer);
}
void operator delete(void* pointer, const std::nothrow_t&) noexcept {
  Give(pointer);
}
void operator delete[](void* pointer, const std::nothrow_t&) noexcept {
  Give(pointer);
}

namespace {

using namespace engine::nrbf;
using enum RecordType;
using engine::Bytes;

constexpr std::int32_t kCount = 1 << 20;
/// The few blocks that a read does not count against its stream: the graph itself, a block of classes.
constexpr std::size_t kUnreckoned = 16 << 10;

/// The parts that `make` gives for 0, 1, ... one after the other.
Bytes Repeated(std::int32_t count, auto make) {
  Bytes all;
  for (std::int32_t i = 0; i < count; ++i) {
    const Bytes part = make(i);
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

Bytes Repeated(std::int32_t count, const Bytes& part) {
  return Repeated(count, [&](std::int32_t) { return part; });
}

Bytes ManyBoolMembers() {
  constexpr std::int32_t kMembers = 1000;
  const Bytes names = Repeated(kMembers, Spell(""));
  const Bytes types = Repeated(kMembers, Spell(BinaryType::Primitive));
  const Bytes kinds = Repeated(kMembers, Spell(PrimitiveType::Bool));
  const Bytes instances = Repeated(
      kCount / kMembers, [](std::int32_t i) { return Spell(ClassWithId, 10 + i, 2, Bytes(kMembers, 1)); });
  return Stream(ObjectArray, 1, kCount / kMembers + 1, Class, 2, "Flags", kMembers, names, types, kinds, 2,
                Bytes(kMembers, 0), instances);
}

TEST(ReadMemory, AHostileStreamTakesAtMostAFixedMultipleOfItsLength) {
  const Bytes strings = Repeated(kCount / 8, [](std::int32_t i) { return Spell(String, 2 + i, ""); });
  const Bytes arrays = Repeated(kCount / 8, [](std::int32_t i) { return Spell(ObjectArray, 2 + i, 0); });
  const Bytes streams[] = {
      Stream(ObjectArray, 1, kCount, Repeated(kCount, Spell(Null))),
      Stream(ObjectArray, 1, kCount, Repeated(kCount / 2, Spell(Null, Reference, 1))),
      Stream(ObjectArray, 1, kCount / 8, strings),
      Stream(ObjectArray, 1, kCount / 8, arrays),
      ManyBoolMembers(),
  };
  for (const Bytes& stream : streams) {
    const std::size_t length = stream.size();
    Bytes input = stream;
    const PeakMemory memory;
    // One that would need more is refused before it takes the memory.
    try {
      const StoredObject object(std::move(input));
    } catch (const engine::FormatError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("more memory than its length allows"));
    }
    EXPECT_LE(memory.bytes(), engine::config::kMaxGraphExpansion * length +
                                  engine::config::kGraphMemoryAllowance + kUnreckoned)
        << "a stream of " << length << " bytes";
  }
}

/// As dense as the game's records get: little but flags and empty names.
struct Flag {
  static constexpr std::string_view kClassName = "Flag";
  static void Describe(auto& fields) {
    fields.Field("name", &Flag::name);
    fields.Field("a", &Flag::a);
    fields.Field("b", &Flag::b);
    fields.Field("c", &Flag::c);
  }
  std::optional<std::string> name = "";
  bool a = true;
  bool b = false;
  bool c = true;
};

struct Flags {
  static constexpr std::string_view kClassName = "Flags";
  static void Describe(auto& fields) { fields.Field("items", &Flags::items); }
  engine::SharedList<Flag> items = std::make_shared<std::vector<Flag>>(kCount / 16);
};

TEST(ReadMemory, DenseRecordsOfTheGameAreNotRefused) {
  Bytes stream = Writer::Write(Flags());
  const std::size_t length = stream.size();
  const PeakMemory memory;
  const StoredObject object(std::move(stream));
  EXPECT_LE(memory.bytes(), engine::config::kMaxGraphExpansion * length +
                                engine::config::kGraphMemoryAllowance + kUnreckoned);
  EXPECT_EQ(object.As<Flags>()->items->size(), std::size_t{kCount / 16});
}

}  // namespace
