// SPDX-License-Identifier: GPL-3.0-or-later
// What conjugue --tsv adds to the engine: the same verbs and tenses, the
// engine alone and then with every form formatted into conjugue's output
// buffer (written to /dev/null in large blocks, as to a file).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "engine/cp437.h"
#include "engine/engine.h"
#include "engine/fiil.h"
#include "engine/zamanlar.h"
#include "tools/cikis.h"

namespace {

struct satir {
  std::string utf8;   // as read
  std::string metin;  // code page 437
};

const std::vector<satir>& satirlar() {
  static const std::vector<satir> v = [] {
    std::vector<satir> s;
    std::ifstream in(VERBES_DOSYASI);
    for (std::string l; std::getline(in, l);)
      if (!l.empty()) s.push_back({l, cp437::from_utf8(l).text});
    if (s.empty()) {
      std::cerr << "no verbs in " << VERBES_DOSYASI << '\n';
      std::exit(1);
    }
    return s;
  }();
  return v;
}

// The verb as conjugue prepares it: its kind, model and auxiliary.
engine::hazirfiil hazirla(const satir& s) { return engine::fiilhazirla(s.metin); }

// The engine as conjugue calls it: the prepared verb, twelve tenses.
void BM_Motor(benchmark::State& state) {
  engine::cekimtablo t;
  for (auto _ : state) {
    for (const satir& s : satirlar()) {
      const engine::hazirfiil f = hazirla(s);
      if (f.model < 0) continue;
      for (int z = 1; z <= engine::kZamanSayisi; ++z) {
        engine::zamankur(z, f, t);
        benchmark::DoNotOptimize(t);
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(satirlar().size()));
}
BENCHMARK(BM_Motor)->Unit(benchmark::kMillisecond);

// The same with conjugue's formatting: the ratio of the two is the goal's.
void BM_MotorVeTsv(benchmark::State& state) {
  const int bos = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (bos < 0) {
    state.SkipWithError("cannot open /dev/null");
    return;
  }
  {
    conjugue::cikis out(bos);
    for (auto _ : state) {
      for (const satir& s : satirlar()) {
        const engine::hazirfiil f = hazirla(s);
        if (f.model < 0) continue;
        conjugue::tsvformlari(s.utf8, f, false, out);
      }
      out.bosalt();
    }
  }
  ::close(bos);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(satirlar().size()));
}
BENCHMARK(BM_MotorVeTsv)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
