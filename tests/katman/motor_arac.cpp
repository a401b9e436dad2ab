// SPDX-License-Identifier: GPL-3.0-or-later
// The engine reaching up for the toolkit: this must not build.
#include "engine/engine.h"
#include "toolkit/yardimci.h"
