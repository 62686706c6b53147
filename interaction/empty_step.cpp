/*
 * Registers a step that adds nothing to its base class.
 */
#include "interaction/empty_step.h"

namespace {
const engine::Register<EmptyStep> registerEmptyStep{"Does nothing."};
}
