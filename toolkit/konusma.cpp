// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/konusma.h"

#include "engine/cp437.h"
#include "platform/machine.h"
#include "speech/speech.h"

namespace toolkit {

using namespace cp437::literals;

konusma konusmadurumu() {
  // The build is checked before the device and the device before the voice, so a build that cannot
  // speak reports derlenmedi even when no device is present.
  const speech::durum d = speech::hazirla();
  if (d == speech::durum::derlenmedi) return konusma::derlenmedi;
  if (!platform::can_speak()) return konusma::cihazyok;
  if (d != speech::durum::hazir) return konusma::sesyok;
  return konusma::hazir;
}

std::string_view konusmamesaji(konusma k) {
  switch (k) {
    case konusma::hazir: return {};
    case konusma::cihazyok: return "Pas de sortie son !";
    case konusma::sesyok: return "Voix française absente !"_cp;
    case konusma::derlenmedi: return "Pas de synthèse vocale !"_cp;
  }
  return {};
}

void baslat(std::string_view metin) {
  if (konusmadurumu() != konusma::hazir) return;
  // Each block goes to the device as soon as it is made.
  const unsigned hiz = speech::ornekhizi();
  speech::seslendir(metin, [hiz](std::span<const std::int16_t> blok) {
    platform::speak(blok, hiz);
    return true;
  });
}

bool soyle(std::string_view metin) {
  // Testing here as well lets soyle return false at once, without waiting on wait_speech.
  if (konusmadurumu() != konusma::hazir) return false;
  baslat(metin);
  // The result is whatever wait_speech returns: true when the speech was heard to its end, false
  // when a key stopped it.
  return platform::wait_speech();
}

void sustur() { platform::hush(); }

}  // namespace toolkit
