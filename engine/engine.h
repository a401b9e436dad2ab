// SPDX-License-Identifier: GPL-3.0-or-later
// The conjugation engine: classifies a French infinitive into one of the
// conjugation models and builds each of the twelve tenses into a form table.
// Pure text logic on code page 437 bytes: no screen, keyboard or file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// --- classification --------------------------------------------------------

inline constexpr int kModelSayisi = 141;   // models 0..140
inline constexpr int kDilimSayisi = 18;    // slots of a model record

// One slot of a model record: cut `kesim` letters off the infinitive, append
// `kokson` (the stem-end; "*" marks a missing form, "#" an impersonal verb)
// and the endings of group `ekgrup`.
struct dilim {
  std::int16_t kesim;
  const char* kokson;
  std::int16_t ekgrup;
  // The participle slot only: the feminine stem-end when the feminine is not
  // the masculine + "e" (dû, due; absous, absoute); null otherwise.
  const char* disil = nullptr;
};

// A model record: 18 slots (see the slot table in tablo.cpp).
using tablo = std::array<dilim, kDilimSayisi>;

// Verb kinds (fiilturu) and auxiliary codes (auxkodu).
inline constexpr char kNormal = 'n';
inline constexpr char kPronominal = 'p';
inline constexpr char kImpersonal = 'i';
inline constexpr char kAvoir = 'a';
inline constexpr char kEtre = 'e';

// Which persons a verb has: all of them, the il row alone (il pleut, il
// s'agit), the third persons il, elle, ils and elles (il sied, ils siéent),
// or the plural persons of a reciprocal verb (nous nous entre-nuisons).
enum class kisiler : std::uint8_t { hepsi, il, ucuncu, cogul };

// What a prepared verb tells the builders beyond its kind and infinitive.
// The default is a verb with nothing special.
struct fiilozellik {
  kisiler kisi = kisiler::hepsi;
  std::string_view parcacik;   // "en" or "y" after the reflexive pronoun: s'en aller, s'y prendre
  std::string_view tamlayan;   // the word that follows every form: se rendre compte
  bool uyumsuz = false;        // the pronominal participle stays invariable: elles se sont parlé
  bool ikiuyum = false;        // the other agreement is right too: elle s'est dit / dite
  bool bilesiksiz = false;     // no compound tenses: se mourir
};
inline constexpr fiilozellik kSade{};

// Model number of the first suffix rule the infinitive matches, or -1.
int numbul(std::string_view mastar);
// 'e' when the infinitive is one of the verbs conjugated with être, else 'a'.
char auxilbul(std::string_view mastar);
// A copy of model record n (0..kModelSayisi - 1).
tablo tablobul(int n);
// The verb that names model n, in UTF-8 ("prendre"; "-éger" for a family
// without one verb); "" for any other number.
std::string_view modeladi(int n);

// --- the form table ----------------------------------------------------------

inline constexpr int kKisiSayisi = 8;   // je, tu, il, elle, nous, vous, ils, elles
// The longest infinitive all of whose forms fit a row whole. The widest
// form runs 25 characters past its infinitive: "que nous nous en soyons "
// before a participle one letter longer than the infinitive (s'en offrir,
// offerts). The tutor's verb field takes 20 characters; conjugue takes this.
inline constexpr int kEnUzunMastar = 38;
// Bytes of one row, terminator included.
inline constexpr int kSatirBoyu = kEnUzunMastar + 25 + 1;

// The rows of a form table, without more.
using satirdizisi = std::array<std::array<char, kSatirBoyu>, kKisiSayisi>;

// Eight zero-terminated rows; after a builder the existing forms stand at the
// top and an empty row means "no more forms". `kisi` keeps the person each
// row stands for (0..7: je .. elles; -1 after the last row): a table without
// some persons (il pleut; nous nous entraidons; the impératif's tu, nous,
// vous) has them at other rows than their number. The row operations below
// keep it.
struct cekimtablo : satirdizisi {
  std::array<std::int8_t, kKisiSayisi> kisi = {0, 1, 2, 3, 4, 5, 6, 7};
};

// Number of non-empty rows and the greatest row length of a table.
int satirsayisi(const cekimtablo& t);
int enuzunsatir(const cekimtablo& t);

// The endings: 23 groups of 8 endings in row order (groups 0 and 22 empty).
inline constexpr int kEkGrubuSayisi = 23;
extern const std::array<std::array<const char*, kKisiSayisi>, kEkGrubuSayisi> ekler;

// --- shared operations -------------------------------------------------------

// Empties every row; each row stands for its own person again.
void bosalt(cekimtablo& t);
// Elision: a final "e" before a, e, i, o, u, h and the accented vowels becomes
// an apostrophe; otherwise a blank is appended.
void kesme(std::string& metin, char harf);
// Moves the non-empty rows to the top, in order, with their persons.
void sikistir(cekimtablo& t);
// Keeps the il row alone, at the top.
void kisisiz(cekimtablo& t);
// `aspire`: the verb begins with an h aspiré, before which no pronoun elides.
// `parcacik`: "en" or "y" between the reflexive pronoun and the verb (je m'en vais).
void donuslu(cekimtablo& t, bool aspire = false, std::string_view parcacik = {});
void donusluque(cekimtablo& t, bool aspire = false, std::string_view parcacik = {});
// Keeps the il, elle, ils and elles rows alone.
void ucuncukisiler(cekimtablo& t);
// True for a verb whose initial h blocks elision (je hais, je me hâte).
bool haspire(std::string_view mastar);

// --- builders ------------------------------------------------------------------

// Simple tenses: builder(model record, verb kind, infinitive, table, what the
// prepared verb adds). A kind 'i' without more is the il row alone.
void present(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t,
             const fiilozellik& o = kSade);
void imparfait(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t,
               const fiilozellik& o = kSade);
void fsimple(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t,
             const fiilozellik& o = kSade);
void conpresent(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t,
                const fiilozellik& o = kSade);
void subpresent(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t,
                const fiilozellik& o = kSade);
void psimple(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t,
             const fiilozellik& o = kSade);
void imperatif(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t,
               const fiilozellik& o = kSade);

// Compound tenses: builder(model record, auxiliary, verb kind, infinitive, table).
// bilesikcekim builds compound tense `zaman` (5, 6, 7, 10 or 12, numbered
// as everywhere: zamanlar.h; any other number leaves the table empty);
// `uyum` picks the participle's agreement after être (kUyumlar,
// engine/kabulveri.h); 0 is the one the tables show.
void bilesikcekim(int zaman, const tablo& kayit, char auxkodu, char fiilturu,
                  std::string_view mastar, cekimtablo& t, const fiilozellik& o = kSade,
                  int uyum = 0);
void pcompose(const tablo& kayit, char auxkodu, char fiilturu, std::string_view mastar, cekimtablo& t,
              const fiilozellik& o = kSade);
void pparfait(const tablo& kayit, char auxkodu, char fiilturu, std::string_view mastar, cekimtablo& t,
              const fiilozellik& o = kSade);
void fanterieur(const tablo& kayit, char auxkodu, char fiilturu, std::string_view mastar, cekimtablo& t,
                const fiilozellik& o = kSade);
void subpasse(const tablo& kayit, char auxkodu, char fiilturu, std::string_view mastar, cekimtablo& t,
              const fiilozellik& o = kSade);
void conpasse(const tablo& kayit, char auxkodu, char fiilturu, std::string_view mastar, cekimtablo& t,
              const fiilozellik& o = kSade);
// The ending of person `kisi` (0..7: je .. elles) in simple tense `zaman`
// (1..12 as the menus number them; the imperative's persons are tu, nous,
// vous); "" for a compound tense.
std::string_view satireki(const tablo& kayit, int zaman, int kisi);
// The past participle (masculine singular); "" when the model has none.
std::string katilim(const tablo& kayit, std::string_view mastar);

}  // namespace engine
