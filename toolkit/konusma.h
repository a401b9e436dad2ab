// SPDX-License-Identifier: GPL-3.0-or-later
// Speech for the screens: a code page 437 text spoken in French through the
// console's sound output, the device the tones use. It never keeps the keys
// waiting: any key stops it at once and is then read as usual. It answers
// the learner's asking, so the sound switch (which silences the tones) does
// not govern it.
#pragma once

#include <string_view>

namespace toolkit {

// Whether the screens can speak, and if not, why.
enum class konusma {
  hazir,       // they can
  cihazyok,    // no sound device
  sesyok,      // espeak-ng's French voice data is missing
  derlenmedi,  // this build cannot speak
};

// What a request to speak meets now; loads the voice the first time.
konusma konusmadurumu();
// The one-line French message (code page 437) that tells the learner why
// nothing is heard; empty for hazir.
std::string_view konusmamesaji(konusma k);

// Speaks `metin` and waits until it has been heard (true) or a key is
// pressed (false: the speech has stopped and the key is left to be read).
// False at once, silently, when konusmadurumu() is not hazir.
bool soyle(std::string_view metin);
// Starts speaking `metin` and returns at once: it is heard after what is
// still to be heard, while the program waits for keys, until a key, a tone
// or sustur() stops it. Does nothing when konusmadurumu() is not hazir.
void baslat(std::string_view metin);
// Stops the speech at once.
void sustur();

}  // namespace toolkit
