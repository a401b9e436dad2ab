// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers: readable UTF-8 views of form tables.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/cp437.h"
#include "engine/engine.h"
#include "engine/fiil.h"
#include "engine/zamanlar.h"

namespace engine::test {

inline std::string cp(std::string_view utf8) { return cp437::from_utf8(utf8).text; }

// The rows of a table as UTF-8, top down to the first empty row. A form below
// an empty row means the table was not compacted.
inline std::vector<std::string> satirlar(const cekimtablo& t) {
  std::vector<std::string> v;
  bool bitti = false;
  for (const auto& s : t) {
    const std::string metin(s.data(), strnlen(s.data(), s.size()));
    if (metin.empty()) {
      bitti = true;
    } else if (bitti) {
      ADD_FAILURE() << "form after an empty row: " << cp437::to_utf8(metin);
    } else {
      v.push_back(cp437::to_utf8(metin));
    }
  }
  return v;
}

// Tense t of a verb typed as in verb entry ("se laver", "pleuvoir").
inline std::vector<std::string> cekim(std::string_view yazilan, int t) {
  const hazirfiil f = fiilhazirla(cp(yazilan));
  cekimtablo tablo;
  zamankur(t, f, tablo);
  return satirlar(tablo);
}

using satirlistesi = std::vector<std::string>;

}  // namespace engine::test
