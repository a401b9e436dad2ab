// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/reglages.h"

#include <string>

#include "platform/dosya.h"

namespace record {

namespace {

// A settings file is a few lines; anything past this is not read.
constexpr std::size_t kEnFazlaBayt = 64 * 1024;

// Trims blanks, tabs and carriage returns from both ends, so lines saved with CRLF endings read
// the same. A part that is all blanks gives an empty view.
std::string_view kirp(std::string_view s) {
  const auto bas = s.find_first_not_of(" \t\r");
  if (bas == std::string_view::npos) return {};
  const auto son = s.find_last_not_of(" \t\r");
  return s.substr(bas, son - bas + 1);
}

// Lowers only the ASCII letters A to Z; any other byte, such as those of a UTF-8 accented letter,
// is kept as it is, so "OUI" becomes "oui".
std::string kucuk(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

// oui / non; anything else leaves the setting as it was.
void evethayir(std::string_view deger, bool& ayar) {
  if (deger == "oui") ayar = true;
  if (deger == "non") ayar = false;
}

}  // namespace

// Works line by line: the text after the first '#' is dropped, and a line without '=' is skipped.
// Name and value are trimmed and lowered, so "  Intro = NON # off" sets intro to false. A later
// line for the same name overrides an earlier one.
reglages reglagescoz(std::string_view metin) {
  reglages r;
  while (!metin.empty()) {
    const std::size_t son = metin.find('\n');
    std::string_view satir = metin.substr(0, son);
    // A last line with no newline has son at npos, so the whole rest is consumed and the loop
    // ends.
    metin.remove_prefix(son == std::string_view::npos ? metin.size() : son + 1);
    satir = satir.substr(0, satir.find('#'));
    const std::size_t esit = satir.find('=');
    if (esit == std::string_view::npos) continue;
    const std::string ad = kucuk(kirp(satir.substr(0, esit)));
    const std::string deger = kucuk(kirp(satir.substr(esit + 1)));
    if (ad == "intro") evethayir(deger, r.intro);
    if (ad == "dictee") evethayir(deger, r.dictee);
  }
  return r;
}

reglages reglagesoku() {
  std::string metin;
  bool vardi = false;
  // Any result other than degismedi gives the defaults.
  if (platform::dosyaoku(kReglagesDosyasi, kEnFazlaBayt, metin, vardi) != platform::degisim::degismedi) return {};
  return reglagescoz(metin);
}

}  // namespace record
