// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the engine conjugates: all twelve tenses of every verb of the list.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/cp437.h"
#include "engine/engine.h"
#include "engine/fiil.h"
#include "engine/zamanlar.h"

namespace {

// The infinitives as code page 437 text (a pronominal verb's without its
// se), read once.
const std::vector<std::string>& fiiller() {
  static const std::vector<std::string> v = [] {
    std::vector<std::string> f;
    std::ifstream in(VERBES_DOSYASI);
    for (std::string s; std::getline(in, s);) {
      if (s.starts_with("se ")) s.erase(0, 3);
      else if (s.starts_with("s'")) s.erase(0, 2);
      if (!s.empty()) f.push_back(cp437::from_utf8(s).text);
    }
    if (f.empty()) {
      std::cerr << "no verbs in " << VERBES_DOSYASI << '\n';
      std::exit(1);
    }
    return f;
  }();
  return v;
}

// Classification, auxiliary, record and the twelve builders, per verb.
void BM_OnIkiZaman(benchmark::State& state) {
  const auto& liste = fiiller();
  engine::cekimtablo t;
  for (auto _ : state) {
    for (const std::string& m : liste) {
      const int model = engine::numbul(m);
      const char aux = engine::auxilbul(m);
      const engine::tablo kayit = engine::tablobul(model);
      for (int z = 1; z <= engine::kZamanSayisi; ++z) {
        engine::zamankur(z, kayit, aux, engine::kNormal, m, t);
        benchmark::DoNotOptimize(t);
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(liste.size()));
  state.counters["verbs"] = static_cast<double>(liste.size());
}
BENCHMARK(BM_OnIkiZaman)->Unit(benchmark::kMillisecond);

// The same as pronominal verbs: the rewriting adds a pass over every row.
void BM_OnIkiZamanDonuslu(benchmark::State& state) {
  const auto& liste = fiiller();
  engine::cekimtablo t;
  for (auto _ : state) {
    for (const std::string& m : liste) {
      const engine::tablo kayit = engine::tablobul(engine::numbul(m));
      for (int z = 1; z <= engine::kZamanSayisi; ++z) {
        engine::zamankur(z, kayit, engine::kEtre, engine::kPronominal, m, t);
        benchmark::DoNotOptimize(t);
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(liste.size()));
}
BENCHMARK(BM_OnIkiZamanDonuslu)->Unit(benchmark::kMillisecond);

// Classification alone: the suffix rules are tried in order.
void BM_Numbul(benchmark::State& state) {
  const auto& liste = fiiller();
  for (auto _ : state)
    for (const std::string& m : liste) benchmark::DoNotOptimize(engine::numbul(m));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(liste.size()));
}
BENCHMARK(BM_Numbul)->Unit(benchmark::kMicrosecond);

// One tense over the whole list, to see which builder costs most.
void BM_Zaman(benchmark::State& state) {
  const auto& liste = fiiller();
  const int z = static_cast<int>(state.range(0));
  std::vector<engine::tablo> kayitlar;
  for (const auto& m : liste) kayitlar.push_back(engine::tablobul(engine::numbul(m)));
  engine::cekimtablo t;
  for (auto _ : state) {
    for (std::size_t i = 0; i < liste.size(); ++i) {
      engine::zamankur(z, kayitlar[i], engine::kAvoir, engine::kNormal, liste[i], t);
      benchmark::DoNotOptimize(t);
    }
  }
  state.SetLabel(engine::zamanbasligi(z));
}
BENCHMARK(BM_Zaman)->DenseRange(1, engine::kZamanSayisi)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
