// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: sixteen topics, each a text file that comes with the
// program, or the learner's own of the same name in the working folder.
#pragma once

#include <string>
#include <string_view>

namespace help {

inline constexpr int kKonuSayisi = 16;

struct konu {
  std::string_view ad;     // shown in the list and over the file's text
  const char* dosya;       // the help file's name
};
extern const konu konular[kKonuSayisi];

// The room a help file has: rows 3 to 21 of the work area, full width.
inline constexpr int kSatirSayisi = 19;
inline constexpr int kSatirBoyu = 78;

// The folder of the shipped help files, read where the current folder (the
// working folder) has no file of the topic's name; none by default.
void yardimklasoru(std::string klasor);

// Runs the topic list until Esc; the work area is the current window.
void help();
// Shows the file of topic `index` under `name` and waits for a key.
void helpyaz(int index, std::string_view name);

// The bytes of a help file as the viewer reads them: up to the first Ctrl-Z,
// carriage returns dropped, and a file that is valid UTF-8 with non-ASCII
// characters turned into code page 437 (letters that code page 437 lacks
// become their base letter), and control characters other than the line
// end left out. Lines end with '\n'.
std::string dosyametni(std::string_view bytes);

}  // namespace help
