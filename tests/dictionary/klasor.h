// A fresh working folder per test, made current for its lifetime, and the
// headless machine the dictionary screens draw on.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/headless.h"
#include "platform/machine.h"
#include "toolkit/anahtar.h"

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

class Klasor : public ::testing::Test {
 protected:
  platform::HeadlessConsole console;
  platform::Machine machine{console};
  std::uint8_t zaman = 1;
  std::uint8_t ses = 1;
  std::filesystem::path onceki;
  std::filesystem::path klasor;

  void SetUp() override {
    toolkit::anahtarlar a{};
    for (auto& z : a.zaman) z = &zaman;
    a.ses = &ses;
    toolkit::anahtarbagla(a);
    onceki = std::filesystem::current_path();
    std::string sablon = (std::filesystem::temp_directory_path() / "sozluk-XXXXXX").string();
    ASSERT_NE(::mkdtemp(sablon.data()), nullptr);
    klasor = sablon;
    std::filesystem::current_path(klasor);
  }
  void TearDown() override {
    std::filesystem::current_path(onceki);
    std::filesystem::remove_all(klasor);
    toolkit::anahtarcoz();
  }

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
