// SPDX-License-Identifier: GPL-3.0-or-later
// How soon speech starts: from the Ctrl-P a page reads to the first samples
// handed to the sound output, through the page's own code, the first time
// (espeak-ng and its French voice loaded then) and after; and what one
// form's pronunciation costs conjugue --ipa.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "modes/prononcer.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "platform/speaker.h"
#include "speech/speech.h"
#include "toolkit/yardimci.h"

namespace {

using saat = std::chrono::steady_clock;

// A console that reads Ctrl-P, then Esc, and notes when Ctrl-P was read and
// when the first samples reached the speaker (the sound card where there is
// one, else a silent speaker).
class Olcer : public platform::HeadlessConsole {
 public:
  platform::Speaker hoparlor;
  saat::time_point tus, ilk;
  bool basladi = false;

  void hazirla() {
    forget_keys();
    press({platform::key::kCtrlP, platform::key::kEsc});
    basladi = false;
  }
  std::uint16_t read_key(const platform::TextScreen& screen) override {
    const std::uint16_t k = HeadlessConsole::read_key(screen);
    if (k == platform::key::kCtrlP) tus = saat::now();
    return k;
  }
  bool can_speak() override { return true; }
  void speak(std::span<const std::int16_t> samples, unsigned rate) override {
    hoparlor.say(samples, rate);
    if (!basladi) ilk = saat::now();
    basladi = true;
  }
  bool wait_speech(const platform::TextScreen&) override {
    hoparlor.hush();
    return true;
  }
};

// One row of the conjugation page, spoken on Ctrl-P.
double birsatir(Olcer& o) {
  o.hazirla();
  modes::prononcerbekle({{"ils se sont souvenus", 2, 6}}, true);
  if (!o.basladi) {
    std::cerr << "nothing was spoken: is espeak-ng's French voice installed?\n";
    std::exit(1);
  }
  return std::chrono::duration<double>(o.ilk - o.tus).count();
}

// Must run first: the voice is loaded once in a process.
void BM_TustanIlkOrnegeIlkKez(benchmark::State& state) {
  Olcer o;
  platform::Machine m{o};
  toolkit::ekranyeni();
  for (auto _ : state) state.SetIterationTime(birsatir(o));
}
BENCHMARK(BM_TustanIlkOrnegeIlkKez)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TustanIlkOrnege(benchmark::State& state) {
  Olcer o;
  platform::Machine m{o};
  toolkit::ekranyeni();
  for (auto _ : state) state.SetIterationTime(birsatir(o));
}
BENCHMARK(BM_TustanIlkOrnege)->UseManualTime()->Unit(benchmark::kMillisecond);

// What conjugue --ipa adds per line.
void BM_BirBicimIpa(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(speech::ipa("que nous nous soyons souvenus"));
}
BENCHMARK(BM_BirBicimIpa)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
