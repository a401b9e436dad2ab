// SPDX-License-Identifier: GPL-3.0-or-later
// The two feedback sounds: 167 steps of 10 ms each, about 1.67 seconds.
#include "platform/machine.h"
#include "toolkit/anahtar.h"
#include "toolkit/yardimci.h"

namespace toolkit {

void sesiyi() {
  if (!sesacik()) return;
  for (unsigned f = 2000; f < 4500; f += 15) {
    platform::sound(f);
    platform::delay(10);
  }
  platform::nosound();
}

void seskotu() {
  if (!sesacik()) return;
  for (unsigned f = 4500; f > 2000; f -= 15) {
    platform::sound(f);
    platform::delay(10);
  }
  platform::nosound();
}

}  // namespace toolkit
