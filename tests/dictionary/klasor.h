// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary tests' fixture: a fresh working folder per test, made
// current for its lifetime, and the headless machine the screens draw on.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/klasor.h"
#include "support/makine.h"

namespace dictionary::test {

// Records of the given texts; after each terminator `dolgu` fills the record,
// so that copies can be told byte for byte.
inline std::string kayitlar(const std::vector<std::string>& metinler, char dolgu = '\0') {
  std::string s;
  for (const std::string& m : metinler) {
    std::string k(20, dolgu);
    k.replace(0, m.size(), m);
    k[m.size()] = '\0';
    s += k;
  }
  return s;
}

// n records "v000", "v001", ... in order.
inline std::vector<std::string> siralifiiller(int n) {
  std::vector<std::string> v;
  char ad[16];
  for (int i = 0; i < n; ++i) {
    std::snprintf(ad, sizeof ad, "v%03d", i);
    v.emplace_back(ad);
  }
  return v;
}

class Klasor : public testsupport::AnahtarliMakine {
 protected:
  testsupport::calismaklasoru klasor;

  static void yaz(const std::string& icerik, const char* ad = "cekim.dat") {
    std::ofstream(ad, std::ios::binary) << icerik;
  }
  static std::string icerik(const char* ad = "cekim.dat") {
    std::ifstream f(ad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  static bool var(const char* ad) { return std::filesystem::exists(ad); }
};

}  // namespace dictionary::test
