// SPDX-License-Identifier: GPL-3.0-or-later
// The run-wide switches: the twelve tense flags and the sound switch. They
// live in the menu records, which own them; the screens and the sounds below
// the menus read them through here.
#pragma once

#include <cstdint>

namespace toolkit {

struct anahtarlar {
  const std::uint8_t* zaman[12];  // tense t (1..12) is selected when *zaman[t - 1] != 0
  const std::uint8_t* ses;        // the sounds play when *ses != 0
};

// Binds the switches to their owner; until then every tense is selected and
// the sound is off, as at every start.
void anahtarbagla(const anahtarlar& a);
void anahtarcoz();

bool zamansecili(int t);
bool sesacik();

}  // namespace toolkit
