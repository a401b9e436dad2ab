// SPDX-License-Identifier: GPL-3.0-or-later
// The working folder: where the tutor keeps the learner's files (the verb
// dictionary, the champions table, the record). It is chosen once at start,
// made on first use for the learner alone and given the shipped dictionary;
// a file already there is the learner's and is never replaced. The help
// files are read from the shipped data, so that a new version's help shows,
// unless the learner has put his own in the folder.
#pragma once

#include <string>

namespace platform {

// What the choice of the folder depends on; null or empty means "not given".
struct klasorsecimi {
  const char* dossier = nullptr;           // --dossier DIR
  const char* conjugaison_home = nullptr;  // $CONJUGAISON_HOME
  const char* xdg_data_home = nullptr;     // $XDG_DATA_HOME (used only when absolute)
  const char* home = nullptr;              // $HOME
};

// The first of: --dossier, $CONJUGAISON_HOME, $XDG_DATA_HOME/conjugaison,
// $HOME/.local/share/conjugaison; empty when none of them is given.
std::string calismaklasoru(const klasorsecimi& secim);

// The shipped data, found from the program's own place: ../share/conjugaison
// beside an installed program (the relative path comes from the build), or
// the source tree's data/ behind the link the build leaves beside a program
// run from its build folder. Empty when neither is there.
std::string paylasilanveri();

enum class hazirlik {
  hazir,             // the folder stands and has every shipped file
  yapilamadi,        // the folder, or one of its parents, could not be made
  klasordegil,       // the name is taken by something that is not a folder
  kopyalanamadi,     // a shipped file could not be copied in
};

// Makes `klasor` with its parents when missing (mode 0700: the learner's
// files are his own) and copies in each regular file of `veri` but the help
// files (*.hlp) that it lacks (none when `veri` is empty). A copy is written
// under a temporary name, flushed and only then given its own name, never
// over a file that appeared meanwhile; a cut-off copy never passes for a
// whole file. A help file of the folder that is the tutor's own copy (the
// shipped file, or a version an earlier tutor shipped and copied in) is
// removed; one the learner changed or wrote stays. Every step goes through
// platform/dosya's calls. On failure `neden` says what went wrong.
hazirlik klasoruhazirla(const std::string& klasor, const std::string& veri, std::string& neden);

// Where help file `ad` is read: the learner's own in the current folder (the
// working folder) when there is anything of that name, else the shipped one
// in `veri`.
std::string yardimyolu(const std::string& veri, const char* ad);

}  // namespace platform
