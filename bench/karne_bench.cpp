// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's record at the size its limit allows: 72,000 verb and tense
// pairs (6,000 verbs in twelve tenses, some 3.6 MB). Recording one table
// reads, checks and rewrites all of it; reading it is what the review and
// Progrès do first, then count the pairs due.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/cp437.h"
#include "record/karne.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGun = 20000;
constexpr std::size_t kFiilSayisi = 6000;

// A working folder of its own holding the full record, for the whole run.
class kayitklasoru {
 public:
  kayitklasoru() : eski_(fs::current_path()) {
    std::string sablon = (fs::temp_directory_path() / "karne-bench-XXXXXX").string();
    if (::mkdtemp(sablon.data()) == nullptr) std::exit(1);
    yol_ = sablon;
    fs::current_path(yol_);
    std::ifstream in(VERBES_DOSYASI);
    record::karne k;
    for (std::string l; std::getline(in, l) && k.satirlar.size() < 12 * kFiilSayisi;)
      for (int t = 1; t <= 12 && !l.empty(); ++t)
        k.satirlar.push_back({cp437::from_utf8(l).text, t, 5, 3, kGun - 3, 2, kGun + t % 5});
    if (k.satirlar.size() < 12 * kFiilSayisi) {
      std::cerr << "not enough verbs in " << VERBES_DOSYASI << '\n';
      std::exit(1);
    }
    metin_ = record::metin(k);
    std::ofstream(record::kDosya, std::ios::binary) << metin_;
  }
  ~kayitklasoru() {
    fs::current_path(eski_);
    std::error_code e;
    fs::remove_all(yol_, e);
  }
  const std::string& metin() const { return metin_; }

 private:
  fs::path eski_;
  fs::path yol_;
  std::string metin_;
};

kayitklasoru& klasor() {
  static kayitklasoru k;
  return k;
}

void BM_BirTabloKaydet(benchmark::State& state) {
  klasor();
  for (auto _ : state) {
    if (record::kaydet("parler", 1, true, kGun) != platform::degisim::yenisi) state.SkipWithError("not recorded");
  }
  state.counters["bayt"] = static_cast<double>(fs::file_size(record::kDosya));
}
BENCHMARK(BM_BirTabloKaydet)->Unit(benchmark::kMillisecond);

void BM_Coz(benchmark::State& state) {
  const std::string& m = klasor().metin();
  for (auto _ : state) {
    record::karne k;
    if (!record::coz(m, k)) state.SkipWithError("not read");
    benchmark::DoNotOptimize(k);
  }
}
BENCHMARK(BM_Coz)->Unit(benchmark::kMillisecond);

// What the review and Progrès count first: every pair due, each asked of
// the engine whether the review can drill it.
void BM_Vadesigelenler(benchmark::State& state) {
  record::karne k;
  if (!record::coz(klasor().metin(), k)) state.SkipWithError("not read");
  for (auto _ : state) benchmark::DoNotOptimize(record::vadesigelenler(k, kGun + 10));
}
BENCHMARK(BM_Vadesigelenler)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
