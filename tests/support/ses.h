// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that need the French voice: it belongs to the machine, not to the
// build, so where it is missing they are skipped and say why.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "speech/speech.h"

namespace testsupport {

// Why nothing can be spoken here, or "" when the voice is ready.
inline std::string sesyoksa() {
  switch (speech::hazirla()) {
    case speech::durum::hazir: return {};
    case speech::durum::veriyok: return "espeak-ng's French voice data is missing";
    case speech::durum::derlenmedi: return "built without espeak-ng";
  }
  return "unknown";
}

}  // namespace testsupport

#define SES_GEREKIR()                                                                      \
  do {                                                                                     \
    if (const std::string neden = testsupport::sesyoksa(); !neden.empty()) GTEST_SKIP() << neden; \
  } while (false)
