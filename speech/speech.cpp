// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/speech.h"

#include "engine/cp437.h"

#ifdef CONJ_HAVE_ESPEAK
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <unistd.h>
#endif

namespace speech {

std::vector<std::int16_t> seslendir(std::string_view metin) {
  std::vector<std::int16_t> ornekler;
  const bool tamam = seslendir(metin, [&](std::span<const std::int16_t> blok) {
    ornekler.insert(ornekler.end(), blok.begin(), blok.end());
    return true;
  });
  if (!tamam) ornekler.clear();
  return ornekler;
}

#ifdef CONJ_HAVE_ESPEAK

namespace {

// A little slower than the voice's 175 words a minute: the listener is
// learning the language.
constexpr int kHiz = 150;

// Who gets the samples of the text being spoken, and whether he asked to
// stop; espeak-ng's callback is a plain function.
const blokalici* g_alici = nullptr;
bool g_durdu = false;

int geri(short* ornek, int sayi, espeak_EVENT*) {
  if (ornek == nullptr || sayi <= 0 || g_alici == nullptr) return 0;
  if (!(*g_alici)(std::span<const std::int16_t>(ornek, static_cast<std::size_t>(sayi)))) {
    g_durdu = true;
    return 1;
  }
  return 0;
}

// espeak-ng keeps its state in globals and starts a thread of its own when
// it is initialised; it can be initialised once in a process (initialised
// again after espeak_ng_Terminate, its next Terminate never returns). So one
// object loads it for the whole run, and gives it back at exit, where its
// thread is joined and its buffers freed.
struct motor {
  durum d = durum::veriyok;
  bool acik = false;
  int hiz = 0;

  motor() {
    espeak_ng_InitializePath(nullptr);  // ESPEAK_DATA_PATH, else the library's own place
    espeak_ng_ERROR_CONTEXT hata = nullptr;
    if (espeak_ng_Initialize(&hata) != ENS_OK) {
      espeak_ng_ClearErrorContext(&hata);
      return;
    }
    acik = true;
    // Without its French dictionary the voice still loads, then complains on
    // standard error (the user's screen) and says nothing: look first.
    const char* veri = nullptr;
    espeak_Info(&veri);
    if (veri == nullptr || ::access((std::string(veri) + "/fr_dict").c_str(), R_OK) != 0) return;
    if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) return;
    if (espeak_ng_SetVoiceByName("fr") != ENS_OK) return;
    espeak_ng_SetParameter(espeakRATE, kHiz, 0);
    espeak_SetSynthCallback(geri);
    hiz = espeak_ng_GetSampleRate();
    d = durum::hazir;
  }
  ~motor() {
    if (acik) espeak_ng_Terminate();
  }
  motor(const motor&) = delete;
  motor& operator=(const motor&) = delete;
};

motor& yukle() {
  static motor m;
  return m;
}

// Stress marks and the mark of a schwa that may drop ("ʒə- paʁl") are
// left out: French IPA writes neither.
void temizle(std::string_view parca, std::string& out) {
  static constexpr std::string_view kVurgu = "\xCB\x88", kIkincil = "\xCB\x8C";
  for (std::size_t i = 0; i < parca.size();) {
    const std::string_view kalan = parca.substr(i);
    if (kalan.starts_with(kVurgu) || kalan.starts_with(kIkincil)) {
      i += 2;
      continue;
    }
    const char c = parca[i++];
    if (c == '-') continue;
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
}

}  // namespace

durum hazirla() { return yukle().d; }

unsigned ornekhizi() { return hazirla() == durum::hazir ? static_cast<unsigned>(yukle().hiz) : 0; }

std::string ipa(std::string_view metin) {
  std::string out;
  if (hazirla() != durum::hazir) return out;
  const std::string utf8 = cp437::to_utf8(metin);
  const void* p = utf8.c_str();
  // One piece per clause; the forms have one.
  while (p != nullptr) {
    const char* parca = espeak_TextToPhonemes(&p, espeakCHARS_UTF8, espeakPHONEMES_IPA);
    if (parca == nullptr || *parca == '\0') continue;
    if (!out.empty() && out.back() != ' ') out += ' ';
    temizle(parca, out);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

bool seslendir(std::string_view metin, const blokalici& blok) {
  if (hazirla() != durum::hazir) return false;
  const std::string utf8 = cp437::to_utf8(metin);
  g_alici = &blok;
  g_durdu = false;
  const espeak_ng_STATUS s =
      espeak_ng_Synthesize(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  g_alici = nullptr;
  return s == ENS_OK && !g_durdu;
}

#else  // built without espeak-ng

durum hazirla() { return durum::derlenmedi; }
unsigned ornekhizi() { return 0; }
std::string ipa(std::string_view) { return {}; }
bool seslendir(std::string_view, const blokalici&) { return false; }

#endif

}  // namespace speech
