// conjugue: the conjugation engine on the command line.
//
//   conjugue VERB...     every tense of each verb, in the conjugation screen's order
//   conjugue --tsv       one verb per line on stdin; verb<TAB>tense<TAB>row<TAB>form out
//
// Verbs are read and forms written in UTF-8; the engine works in code page 437.
#include <array>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cp437.h"
#include "engine/engine.h"
#include "engine/fiil.h"
#include "engine/kabul.h"
#include "engine/zamanlar.h"

namespace {

using namespace cp437::literals;

// Same limit as the tutor's verb entry field.
constexpr std::size_t kAlanBoyu = 20;

constexpr std::string_view kKullanim =
    "usage: conjugue VERB...\n"
    "       conjugue --tsv [--variants] < verbs.txt\n"
    "\n"
    "Conjugates French verbs in the twelve tenses of the tutor.\n"
    "A verb may carry its reflexive pronoun: \"se laver\", \"s'asseoir\".\n"
    "\n"
    "  VERB...   print each verb's tenses in the conjugation screen's order\n"
    "  --tsv     read one verb per line (UTF-8) from standard input and write\n"
    "            verb<TAB>tense<TAB>row<TAB>form for every form, tense 1-12 in menu\n"
    "            order and row from 0, or verb<TAB>- for a word with no model\n"
    "  --variants  with --tsv: after each form, <TAB> and every other form French\n"
    "            accepts for that row (je paye beside je paie, vous êtes allée)\n"
    "  --help    show this text\n"
    "\n"
    "Exit status: 0 when every verb was conjugated, 1 when a word had no model\n"
    "or a line was rejected, 2 on a usage error.\n";

// UTF-8 text of every code page 437 byte, built once.
struct utf8tablosu {
  std::array<char, 256 * 4> bayt{};
  std::array<std::uint8_t, 256> boy{};
  utf8tablosu() {
    for (int b = 0; b < 256; ++b) {
      std::string s;
      cp437::append_utf8(s, cp437::to_unicode(static_cast<std::uint8_t>(b)));
      const auto ub = static_cast<std::size_t>(b);
      std::memcpy(&bayt[ub * 4], s.data(), s.size());
      boy[ub] = static_cast<std::uint8_t>(s.size());
    }
  }
};

// Buffered standard output: one write per 64 KiB, never a flush per line.
class cikis {
 public:
  cikis() : tampon_(kBoyut) {}
  cikis(const cikis&) = delete;
  cikis& operator=(const cikis&) = delete;
  ~cikis() { bosalt(); }

  void yaz(std::string_view s) {
    yer(s.size());
    std::memcpy(tampon_.data() + n_, s.data(), s.size());
    n_ += s.size();
  }
  void yaz(char c) {
    yer(1);
    tampon_[n_++] = c;
  }
  void yazsayi(int x) {   // 0..99
    if (x >= 10) yaz(static_cast<char>('0' + x / 10));
    yaz(static_cast<char>('0' + x % 10));
  }
  // Code page 437 text as UTF-8: plain ASCII goes as it is.
  void yaz437(std::string_view metin) {
    static const utf8tablosu tablo;
    yer(metin.size() * 3);
    char* p = tampon_.data() + n_;
    for (char ch : metin) {
      const auto b = static_cast<unsigned char>(ch);
      if (b >= 0x20 && b < 0x7F) {
        *p++ = ch;
      } else {
        std::memcpy(p, &tablo.bayt[b * 4u], 4);
        p += tablo.boy[b];
      }
    }
    n_ = static_cast<std::size_t>(p - tampon_.data());
  }
  void bosalt() {
    if (n_ > 0) std::fwrite(tampon_.data(), 1, n_, stdout);
    n_ = 0;
  }

 private:
  static constexpr std::size_t kEsik = 1 << 16;
  static constexpr std::size_t kBoyut = 2 * kEsik;

  // Makes room for k more bytes (4 spare for the UTF-8 copies).
  void yer(std::size_t k) {
    if (n_ + k + 4 > kEsik) bosalt();
    if (k + 4 > tampon_.size()) tampon_.resize(k + 4);
  }

  std::vector<char> tampon_;
  std::size_t n_ = 0;
};

enum class sonuc { tamam, modelsiz, hatali };

// Converts a typed verb to code page 437, or explains on stderr why not.
bool coz(std::string_view girdi, std::string& metin, const std::string& yer) {
  const cp437::Decoded d = cp437::from_utf8(girdi);
  if (d.status == cp437::DecodeStatus::bad_utf8) {
    std::cerr << "conjugue: " << yer << "invalid UTF-8 at byte " << d.offset + 1 << '\n';
    return false;
  }
  if (d.status == cp437::DecodeStatus::not_in_code_page) {
    std::cerr << "conjugue: " << yer << "character at byte " << d.offset + 1
              << " cannot be typed in the tutor (not in code page 437)\n";
    return false;
  }
  if (d.text.size() > kAlanBoyu) {
    std::cerr << "conjugue: " << yer << "longer than the tutor's " << kAlanBoyu
              << "-character verb field\n";
    return false;
  }
  metin = d.text;
  return true;
}

std::string_view satirmetni(const std::array<char, engine::kSatirBoyu>& s) {
  return {s.data(), strnlen(s.data(), s.size())};
}

// --- conjugue VERB... ----------------------------------------------------------

sonuc ekranayaz(std::string_view arg, cikis& out) {
  std::string metin;
  std::string yer = "\"";
  yer += arg;
  yer += "\": ";
  if (!coz(arg, metin, yer)) return sonuc::hatali;
  const engine::hazirfiil f = engine::fiilhazirla(metin);
  out.yaz437(f.baslik);
  out.yaz('\n');
  if (f.model < 0) {
    out.yaz437("Ce ne peut pas être un verbe français !"_cp);
    out.yaz("\n\n");
    return sonuc::modelsiz;
  }
  engine::cekimtablo tablo;
  for (const int t : engine::kEkranSirasi) {
    if (!engine::zamanvar(f, t)) continue;
    engine::zamankur(t, f, tablo);
    out.yaz('\n');
    out.yaz(engine::zamanbasligi(t));
    out.yaz('\n');
    const int n = engine::satirsayisi(tablo);
    if (n == 0) out.yaz("    -\n");
    for (int r = 0; r < n; ++r) {
      out.yaz("    ");
      out.yaz437(satirmetni(tablo[static_cast<std::size_t>(r)]));
      out.yaz('\n');
    }
  }
  out.yaz('\n');
  return sonuc::tamam;
}

// --- conjugue --tsv ----------------------------------------------------------------

sonuc tsvyaz(std::string_view satir, std::size_t satirno, bool degiskenler, cikis& out) {
  std::string metin;
  if (!coz(satir, metin, "line " + std::to_string(satirno) + ": ")) return sonuc::hatali;
  const engine::hazirfiil f = engine::fiilhazirla(metin);
  if (f.model < 0) {
    out.yaz(satir);
    out.yaz("\t-\n");
    return sonuc::modelsiz;
  }
  engine::cekimtablo tablo;
  engine::kabultablo kabul;
  for (int t = 1; t <= engine::kZamanSayisi; ++t) {
    engine::zamankur(t, f, tablo);
    if (degiskenler) engine::kabulkur(t, f, kabul);
    const int n = engine::satirsayisi(tablo);
    for (int r = 0; r < n; ++r) {
      out.yaz(satir);
      out.yaz('\t');
      out.yazsayi(t);
      out.yaz('\t');
      out.yaz(static_cast<char>('0' + r));
      out.yaz('\t');
      out.yaz437(satirmetni(tablo[static_cast<std::size_t>(r)]));
      for (int k = 1; degiskenler && k < kabul[static_cast<std::size_t>(r)].sayi; ++k) {
        out.yaz('\t');
        out.yaz437(kabul[static_cast<std::size_t>(r)][k]);
      }
      out.yaz('\n');
    }
  }
  return sonuc::tamam;
}

int tsv(bool degiskenler) {
  std::ios::sync_with_stdio(false);
  cikis out;
  std::string satir;
  std::size_t satirno = 0;
  bool hata = false;
  while (std::getline(std::cin, satir)) {
    ++satirno;
    if (!satir.empty() && satir.back() == '\r') satir.pop_back();
    if (satir.empty()) continue;
    if (tsvyaz(satir, satirno, degiskenler, out) != sonuc::tamam) hata = true;
  }
  return hata ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << kKullanim;
    return 2;
  }
  const std::string_view ilk = argv[1];
  if (ilk == "--help" || ilk == "-h") {
    std::cout << kKullanim;
    return 0;
  }
  if (ilk == "--tsv") {
    const bool degiskenler = argc > 2 && std::string_view(argv[2]) == "--variants";
    if (argc > (degiskenler ? 3 : 2)) {
      std::cerr << "conjugue: --tsv reads the verbs from standard input, not from arguments\n";
      return 2;
    }
    return tsv(degiskenler);
  }
  if (ilk.starts_with("--")) {
    std::cerr << "conjugue: unknown option " << ilk << "\n\n" << kKullanim;
    return 2;
  }
  cikis out;
  bool hata = false;
  for (int i = 1; i < argc; ++i)
    if (ekranayaz(argv[i], out) != sonuc::tamam) hata = true;
  return hata ? 1 : 0;
}
