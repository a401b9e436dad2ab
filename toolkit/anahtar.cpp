// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/anahtar.h"

namespace toolkit {
namespace {
const anahtarlar* bagli = nullptr;
anahtarlar kopya{};
}  // namespace

void anahtarbagla(const anahtarlar& a) {
  kopya = a;
  // Only the array of pointers is copied, so the caller's anahtarlar may go away; the flags it
  // points to must stay alive until anahtarcoz.
  bagli = &kopya;
}

void anahtarcoz() { bagli = nullptr; }

bool zamansecili(int t) {
  if (t < 1 || t > 12) return false;
  // With nothing bound, every tense from 1 to 12 counts as selected.
  return bagli == nullptr || *bagli->zaman[t - 1] != 0;
}

bool sesacik() { return bagli != nullptr && *bagli->ses != 0; }

}  // namespace toolkit
