/*
 * Gives each object a slot on construction and strands its handles in `Retire`. Free slots form a
 * linked list through `nextFree`, so the one freed last is reused first. The raised generation
 * tells old handles from the slot's next object.
 */
#include "engine/objects/object.h"

#include <limits>

#include "engine/data/type_registry.h"
#include "engine/runtime/run_static.h"

namespace engine {
namespace {

constexpr std::uint32_t kNoSlot = std::numeric_limits<std::uint32_t>::max();
std::uint32_t firstFreeSlot = kNoSlot;

auto& objectsMade = RunStatic<std::uint32_t>();

detail::Handle TakeSlot(Object* object) {
  if (firstFreeSlot == kNoSlot) {
    // Generations start at 1 because 0 marks a handle never set.
    detail::slots.push_back({nullptr, 1, kNoSlot});
    firstFreeSlot = static_cast<std::uint32_t>(detail::slots.size() - 1);
  }
  const std::uint32_t index = firstFreeSlot;
  detail::Slot& slot = detail::slots[index];
  firstFreeSlot = slot.nextFree;
  slot.object = object;
  return {index, slot.generation};
}

std::int32_t NextRunTimeId() {
  // Counts 0, 1, 2 give -1, -2, -3; after -2147483647 it starts again at -1.
  return -1 - static_cast<std::int32_t>(objectsMade++ % std::numeric_limits<std::int32_t>::max());
}

}  // namespace

void detail::Handle::ThrowUnusable() const {
  if (generation == 0) throw NullReferenceError();
  throw MissingReferenceError();
}

Object::Object() : handle_(TakeSlot(this)), instanceId_(NextRunTimeId()) {}

Object::~Object() {
  Retire();
}

std::string Object::ToString() const {
  return name() + " (" + TypeName(typeid(*this)) + ")";
}

void Object::Retire() {
  // Makes a second call harmless: the destructor also retires objects that were destroyed earlier.
  if (!handle_.Resolve()) return;
  detail::Slot& slot = detail::slots[handle_.index];
  slot.object = nullptr;
  // A slot that has run out of generations is never used again.
  if (++slot.generation == 0) return;
  slot.nextFree = firstFreeSlot;
  firstFreeSlot = handle_.index;
}

}  // namespace engine
