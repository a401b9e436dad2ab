// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/cp437.h"
#include "help/help.h"
#include "support/satirlar.h"

namespace help {
namespace {

namespace fs = std::filesystem;
using testsupport::satirlar;

std::string oku(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

// The files the tutor ships: each within the room of the screen, in
// characters code page 437 has, naming only keys the program reads.
TEST(YardimDosyalari, EveryShippedFileFitsAndNamesOnlyRealKeys) {
  const std::set<std::string> tuslar = {
      "Esc", "Enter", "Del", "Backspace", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8",
      "F9", "F10", "Shift-F1", "Shift-F2", "Alt-1", "Alt-2", "Alt-3", "Alt-F", "Alt-V", "Alt-P",
      "Ctrl-C", "Ctrl-E", "Ctrl-T", "Ctrl-R", "Ctrl-F", "Ctrl-P", "Shift-F3", "Shift-F4",
      "Shift-F5", "Shift-F6", "Shift-F7"};
  // Key names, and names of keys the program never reads.
  const std::regex tusadi(R"((?:\b(?:Alt|Ctrl|Shift|Sh)[-+]\w+)|\bF\d+\b|\b(?:Esc|ESC|Enter|Del|Backspace)\b)"
                          R"(|\b(?:Tab|Home|End|PgUp|PgDn|Page|Ins|Insert|Delete|Space|Return|Ctrl|Alt|Shift)\b)");
  for (const konu& k : konular) {
    SCOPED_TRACE(k.dosya);
    const fs::path yol = fs::path(CONJ_DATA_DIR) / k.dosya;
    ASSERT_TRUE(fs::exists(yol));
    const std::string bytes = oku(yol);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.back(), '\n');
    // Stored as UTF-8 lines of characters that code page 437 has (no
    // control characters), so that the file reads in the repo exactly as on
    // the screen.
    std::string metin;
    std::vector<std::string> satir;
    for (const std::string& s : satirlar(bytes)) {
      const cp437::Decoded cozulen = cp437::from_utf8(s);
      ASSERT_EQ(cozulen.status, cp437::DecodeStatus::ok) << "line " << satir.size() + 1 << ": " << s;
      satir.push_back(cozulen.text);
      metin += cozulen.text + "\n";
    }
    EXPECT_EQ(dosyametni(bytes), metin);

    EXPECT_LE(satir.size(), 19u);
    for (std::size_t i = 0; i < satir.size(); ++i) {
      EXPECT_LE(satir[i].size(), 78u) << "line " << i + 1;
      EXPECT_TRUE(satir[i].empty() || satir[i].back() != ' ') << "line " << i + 1;
    }
    // The key prompt covers the end of the 19th line.
    if (satir.size() == 19) {
      EXPECT_LE(satir[18].size(), 75u);
    }

    for (std::sregex_iterator t(bytes.begin(), bytes.end(), tusadi), son; t != son; ++t) {
      std::string ad = t->str();
      if (ad == "ESC") ad = "Esc";
      if (ad.starts_with("Ctrl-") || ad.starts_with("Alt-")) ad.back() = static_cast<char>(std::toupper(ad.back()));
      EXPECT_TRUE(tuslar.count(ad)) << "key " << t->str();
    }
  }
}

}  // namespace
}  // namespace help
