// SPDX-License-Identifier: GPL-3.0-or-later
// A suffix rule that names a model no line of the model table names: this
// must not build.
#include "engine/veriler.h"

constexpr engine::kural kYanlis = engine::detay::kuralyap("aimmer", "aimer", 2);
