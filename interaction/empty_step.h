#pragma once

#include "interaction/interaction_step.h"

/// Does nothing. Gives a choice its label, or several chains a place to join.
class EmptyStep : public InstantStep {};
