// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's record: for each verb and tense he has done, how often, how
// often right at the first try, when last, and when it comes back for review
// (Leitner boxes). Kept in karne.txt in the working folder, a UTF-8 text
// the learner can read:
//
//   conjugaison karne 1
//   fiil<TAB>se laver<TAB>5<TAB>3<TAB>2<TAB>2026-12-13<TAB>2<TAB>2026-12-15
//   gun<TAB>2026-12-13<TAB>4
//
// The header names the format and its version. A "fiil" line is one verb and
// tense: the verb, the tense (1..12), tables done, right at the first try,
// the last day, the box (1..6) and the day it is due. A "gun" line counts the
// tables done on a day (the last weeks only). Anything else makes the file
// damaged: it is then never rewritten, and nothing is recorded until the
// learner mends or removes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dosya.h"

namespace record {

inline constexpr const char* kDosya = "karne.txt";
inline constexpr const char* kGecici = "karne.tmp";
inline constexpr std::string_view kBaslik = "conjugaison karne 1";

// Days until a pair in box b (1..6) comes back once it is answered right.
inline constexpr int kKutuSayisi = 6;
inline constexpr std::array<int, kKutuSayisi + 1> kAralik = {0, 1, 2, 4, 8, 16, 32};
// Days whose table counts are kept.
inline constexpr int kGunSayisi = 31;
// The days a record holds, 1970-01-01 to 9999-12-31 (four-digit years), and
// the most tables a count holds: what is written stays within them, so that
// it is always read back.
inline constexpr int kIlkGun = 0;
inline constexpr int kSonGun = 2932896;
inline constexpr int kEnCokSayi = 1 << 30;

// One verb and tense. Days are counted from 1970-01-01, in local time.
struct satir {
  std::string fiil;  // the verb's title, code page 437 ("se laver")
  int zaman = 0;     // 1..12
  int soruldu = 0;   // tables done
  int ilkte = 0;     // of which right at the first try
  int songun = 0;    // the day of the last table
  int kutu = 1;      // 1..6
  int vade = 0;      // the day it is due
};

struct gunluk {
  int gun;
  int tablo;  // tables done that day
};

struct karne {
  std::vector<satir> satirlar;  // in the order they were first met
  std::vector<gunluk> gunler;   // oldest first
};

// The day of a time in seconds, and back to a date text "2026-12-13".
int gun(std::int64_t saniye);
std::string tarih(int gun);
// Today, from the machine's clock.
int bugun();

// One table of the pair done on day `bugun`: right at the first try moves it
// up a box, but only once it was due (practising it again the same day does
// not hurry it on); wrong sends it to box 1, due again the same day, and
// right after that the same day leaves it in box 1, back the next day. A new
// pair starts before box 1: right, it comes back the next day.
void isle(satir& s, bool ilktedogru, int bugun, bool yeni);
// Records one table in the record (the pair and the day's count).
void ekle(karne& k, std::string_view fiil, int zaman, bool ilktedogru, int bugun);

// The text form, and back: false when the text is not a record of this
// format, with the number of its first bad line (from 1) in `bozuksatir`.
// A record mended in a text editor reads as written: a byte-order mark
// first, blanks for its tabs, no newline after the last line.
std::string metin(const karne& k);
bool coz(std::string_view metin, karne& k, int* bozuksatir = nullptr);

// Whether the review can ask the pair: a verb the engine conjugates, in a
// tense it has. Others (a word that is no verb, the imperative of an
// impersonal verb) stay in the record but are never counted due.
bool sorulabilir(const satir& s);
// The pairs due on `bugun` (most overdue first, then the weakest), and the
// weakest of all (fewest right at the first try, then lowest box); both of
// the pairs the review can ask.
std::vector<satir> vadesigelenler(const karne& k, int bugun);
std::vector<satir> enzayiflar(const karne& k, std::size_t adet);

// The file. Reading gives degismedi when the record was read (a missing
// file reads empty), bozuk for a file that is not a record of this format
// (its first bad line in `bozuksatir`, 0 for a file beyond the size a
// record reaches), or the reason it could not be read.
platform::degisim oku(karne& k, int* bozuksatir = nullptr);
// Reads, adds one table and writes back, under the folder lock; a damaged
// record is left as it is (bozuk).
platform::degisim kaydet(std::string_view fiil, int zaman, bool ilktedogru, int bugun);

}  // namespace record
