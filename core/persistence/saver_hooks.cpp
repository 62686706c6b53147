#include "core/persistence/saver_hooks.h"

SaverHooks& SaverHooks::Get() {
  static SaverHooks hooks;
  return hooks;
}
