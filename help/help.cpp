// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/cp437.h"
#include "platform/calismaklasoru.h"
#include "platform/dosya.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "toolkit/renk.h"
#include "toolkit/yardimci.h"

namespace help {

namespace key = platform::key;
using namespace cp437::literals;

const konu konular[kKonuSayisi] = {
    {"Genel Bilgiler", "genel.hlp"}, {"Açilir Menüler"_cp, "inerm.hlp"}, {"Zamanlar", "zaman.hlp"},
    {"Conjugaison", "conj.hlp"},     {"Exercices", "exerc.hlp"},     {"Test", "test.hlp"},
    {"Révision"_cp, "revision.hlp"}, {"Formes", "formes.hlp"},     {"Progrès"_cp, "progres.hlp"},
    {"Voir", "voir.hlp"},            {"Ajouter", "ajouter.hlp"},    {"Chercher", "chercher.hlp"},
    {"Effacer", "effacer.hlp"},      {"Programme", "prog.hlp"},     {"Gagnants", "gagnants.hlp"},
    {"Sortie", "sortie.hlp"},
};

namespace {

constexpr std::uint8_t kYazi = toolkit::renk::kBeyazSiyah;
constexpr std::uint8_t kSecili = toolkit::renk::kBeyazKirmizi;  // the highlighted topic
constexpr std::string_view kBaslik = "PROGRAMIN AÇIKLAMASI"_cp;
constexpr std::string_view kAltSatir = "Ana Seçim Ekranina Dönmek Için  ESC  Tusuna Basiniz"_cp;
constexpr std::string_view kDosyaYok = "Açiklama Dosyalari Diskette Yok!"_cp;

std::string g_yardimklasoru;  // the shipped help files

constexpr char kCtrlZ = 0x1A;
// A page holds some 1,500 characters; what lies past this cannot reach the
// screen unless the first lines are absurdly long, and it bounds the read.
constexpr std::size_t kEnFazlaBayt = 64 * 1024;

// Base letters of U+00C0 to U+017F, for the letters code page 437 lacks;
// '?' where there is none.
constexpr std::string_view kTabanHarfler =
    "AAAAAA?CEEEEIIIIDNOOOOO?OUUUUY??"   // U+00C0
    "aaaaaa?ceeeeiiiidnooooo?ouuuuy?y"   // U+00E0
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGg"   // U+0100
    "GgGgHhHhIiIiIiIiIi??JjKkkLlLlLlL"   // U+0120
    "lLlNnNnNnnNnOoOoOo??RrRrRrSsSsSs"   // U+0140
    "SsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";  // U+0160

// Control characters: never written to the screen (the line end aside).
bool kontrol(std::uint8_t b) { return b < 0x20 || b == 0x7F; }
bool kontrol(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }

// What a code point outside code page 437 is shown as.
std::string_view yakini(char32_t c) {
  switch (c) {
    case 0x0152: return "OE";
    case 0x0153: return "oe";
    case 0x0132: return "IJ";
    case 0x0133: return "ij";
    case 0x2018: case 0x2019: case 0x201A: case 0x2032: return "'";
    case 0x201C: case 0x201D: case 0x201E: case 0x2033: return "\"";
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: case 0x2212: return "-";
    case 0x2026: return "...";
    case 0x2022: return "\xF9";  // bullet: the small dot of code page 437
    case 0x200B: case 0x200C: case 0x200D: case 0x2060: case 0xFEFF: return "";  // invisible
    default: break;
  }
  if (c >= 0xC0 && c < 0xC0 + kTabanHarfler.size()) return kTabanHarfler.substr(c - 0xC0, 1);
  return "?";
}

// Valid UTF-8 holding at least one non-ASCII character: a file saved by a
// modern editor. Code page 437 text with accented letters almost never is.
bool utf8mi(std::string_view s) {
  bool asciidisi = false;
  for (std::size_t i = 0; i < s.size();) {
    if (static_cast<std::uint8_t>(s[i]) >= 0x80) asciidisi = true;
    if (cp437::next_code_point(s, i) < 0) return false;
  }
  return asciidisi;
}

// The text of help file `yol` (up to the first Ctrl-Z, at most kEnFazlaBayt
// bytes) through the file layer; false when it is missing, not a regular
// file or could not be read whole, so that a failed read is told rather than
// shown as a shorter page.
bool oku(const std::string& yol, std::string& bytes) {
  bool vardi = false;
  if (platform::dosyaoku(yol.c_str(), kEnFazlaBayt, bytes, vardi) != platform::degisim::degismedi || !vardi)
    return false;
  const std::size_t z = bytes.find(kCtrlZ);
  if (z != std::string::npos) {
    bytes.resize(z);
  } else if (bytes.size() >= kEnFazlaBayt) {
    // A UTF-8 sequence cut in two would make the whole file look like code
    // page 437: the cut goes before the last sequence instead.
    std::size_t k = bytes.size();
    while (k > 0 && bytes.size() - k < 3 && (static_cast<std::uint8_t>(bytes[k - 1]) & 0xC0) == 0x80) --k;
    if (k > 0 && static_cast<std::uint8_t>(bytes[k - 1]) >= 0xC0) bytes.resize(k - 1);
  }
  return true;
}

void konuyaz(int k, std::uint8_t renk) {
  platform::textattr(renk);
  platform::gotoxy(32, 4 + k);
  platform::cputs(konular[k].ad);
}

void listeyaz(int secili) {
  toolkit::ekranyeni();
  platform::textattr(kYazi);
  platform::clrscr();
  toolkit::islevyaz(kBaslik);
  // The frame grows with the topics; the footer stays on the work area's
  // last row.
  toolkit::cerceve(31, 3, 47, 4 + kKonuSayisi);
  for (int k = 0; k < kKonuSayisi; ++k) konuyaz(k, kYazi);
  toolkit::ortayayaz(kAltSatir, 21);
  konuyaz(secili, kSecili);
  platform::textattr(kYazi);
}

}  // namespace

std::string dosyametni(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find(kCtrlZ));
  std::string metin;
  metin.reserve(bytes.size());
  for (char c : bytes)
    if (c != '\r') metin += c;

  std::string sonuc;
  sonuc.reserve(metin.size());
  if (!utf8mi(metin)) {
    for (char c : metin)
      if (c == '\n' || !kontrol(static_cast<std::uint8_t>(c))) sonuc += c;
    return sonuc;
  }
  for (std::size_t i = 0; i < metin.size();) {
    const auto c = static_cast<char32_t>(cp437::next_code_point(metin, i));
    if (c == '\n') {
      sonuc += '\n';
    } else if (!kontrol(c)) {
      const int b = cp437::from_unicode(c);
      if (b >= 0) {
        sonuc += static_cast<char>(b);
      } else {
        sonuc += yakini(c);
      }
    }
  }
  return sonuc;
}

void yardimklasoru(std::string klasor) { g_yardimklasoru = std::move(klasor); }

void helpyaz(int index, std::string_view name) {
  if (index < 0 || index >= kKonuSayisi) return;
  platform::textattr(kYazi);
  platform::clrscr();
  // A name that is not a file (a folder, a FIFO) counts as missing and is
  // never waited on; a read that fails is told the same way.
  std::string bytes;
  if (!oku(platform::yardimyolu(g_yardimklasoru, konular[index].dosya), bytes)) {
    platform::gotoxy(9, 16);
    platform::cputs(kDosyaYok);
    toolkit::tusbekle();
    return;
  }
  toolkit::islevyaz(kBaslik);
  toolkit::ortayayaz(name, 2);
  platform::gotoxy(1, 3);
  const std::string metin = dosyametni(bytes);

  // One file line per row from row 3; what does not fit the work area is
  // not shown rather than wrapped or scrolled over the frame.
  int satir = 1;
  int sutun = 1;
  for (char c : metin) {
    if (c == '\n') {
      if (++satir > kSatirSayisi) break;
      sutun = 1;
      continue;
    }
    // Cell by cell: the cursor never moves, so the window's last cell does
    // not scroll the page.
    if (sutun <= kSatirBoyu) toolkit::hucreyaz(sutun, satir + 2, static_cast<std::uint8_t>(c));
    ++sutun;
  }
  toolkit::tusbekle();
}

void help() {
  int secili = 0;
  listeyaz(secili);
  for (;;) {
    const std::uint16_t tus = toolkit::tusoku();
    if (tus == key::kEsc) return;
    if (tus == key::kUp || tus == key::kDown) {
      konuyaz(secili, kYazi);
      if (tus == key::kUp) {
        secili = secili == 0 ? kKonuSayisi - 1 : secili - 1;
      } else {
        secili = secili == kKonuSayisi - 1 ? 0 : secili + 1;
      }
      konuyaz(secili, kSecili);
      platform::textattr(kYazi);
    } else if (tus == key::kEnter) {
      helpyaz(secili, konular[secili].ad);
      listeyaz(secili);
    }
  }
}

}  // namespace help
