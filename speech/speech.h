// SPDX-License-Identifier: GPL-3.0-or-later
// Spoken French through espeak-ng: a text in code page 437 in, its
// pronunciation in the International Phonetic Alphabet or its samples out.
// It knows nothing of screens or sound devices: whoever calls it decides
// where the samples go. Not thread-safe: call it from one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace speech {

// Whether the French voice can be had.
enum class durum {
  hazir,       // loaded: ipa() and seslendir() work
  veriyok,     // espeak-ng's data or its French dictionary is missing
  derlenmedi,  // this build has no espeak-ng
};

// Loads espeak-ng and its French voice on the first call (a few tens of
// milliseconds) and answers what that found on every later call. Writes
// nothing to standard error. The voice stays loaded until the program ends.
durum hazirla();

// The pronunciation of a code page 437 text in IPA (UTF-8): words as the
// voice says them, liaisons included ("ils aiment" gives "ilz ɛm"), without
// stress marks, which French does not write. Empty when not ready.
std::string ipa(std::string_view metin);

// Samples per second of what seslendir() gives (22050 with espeak-ng).
unsigned ornekhizi();

// Speaks a code page 437 text into mono 16-bit samples at ornekhizi(),
// handed to `blok` a few tens of milliseconds at a time as they are made;
// `blok` returns false to stop there. Returns false when not ready or
// stopped, true when the whole text was made.
using blokalici = std::function<bool(std::span<const std::int16_t>)>;
bool seslendir(std::string_view metin, const blokalici& blok);
// The whole text at once; empty when not ready.
std::vector<std::int16_t> seslendir(std::string_view metin);

}  // namespace speech
