#pragma once
// The control mover lives in the platform layer, so that the dialogs can use it too.
#include "platform/mover.h"
