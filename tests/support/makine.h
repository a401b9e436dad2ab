// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures for screen tests: the headless machine the screens draw on, and
// the same with the run-wide switches (tenses, sound) bound to the fixture's
// own bytes so that a test can turn them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>

#include "platform/headless.h"
#include "platform/machine.h"
#include "toolkit/anahtar.h"

namespace testsupport {

class Makine : public ::testing::Test {
 protected:
  platform::HeadlessConsole console;
  platform::Machine machine{console};
  platform::TextScreen& ekran = machine.screen;

  // Whoever bound the switches (the test or the program under it), the next
  // test starts with them unbound.
  void TearDown() override { toolkit::anahtarcoz(); }
};

// Every tense selected and the sound on until a test says otherwise.
class AnahtarliMakine : public Makine {
 protected:
  std::array<std::uint8_t, 12> zaman{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::uint8_t ses = 1;

  void SetUp() override {
    toolkit::anahtarlar a{};
    for (std::size_t t = 0; t < zaman.size(); ++t) a.zaman[t] = &zaman[t];
    a.ses = &ses;
    toolkit::anahtarbagla(a);
  }

  // Only these tenses (1..12) selected.
  void sadece(std::initializer_list<int> tenses) {
    zaman.fill(0);
    for (int t : tenses) zaman[static_cast<std::size_t>(t - 1)] = 1;
  }
};

}  // namespace testsupport
