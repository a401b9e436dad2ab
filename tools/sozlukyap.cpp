// SPDX-License-Identifier: GPL-3.0-or-later
// sozlukyap: makes the shipped dictionary file from its reviewable list.
//
//   sozlukyap LIST OUT    LIST: one infinitive per line, UTF-8; OUT: cekim.dat
//
// The records come out sorted by unsigned code page 437 bytes, 20 bytes each,
// the text followed by zeros. A line that could not be found again by the
// dictionary screens (too long, a pronominal prefix, a blank inside, a
// duplicate, a character outside code page 437) stops the tool with status 1.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/cp437.h"

namespace {

constexpr std::size_t kKayitBoyu = 20;

bool bayttan_kucuk(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(),
      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: sozlukyap LIST OUT\n";
    return 2;
  }
  std::ifstream giris(argv[1], std::ios::binary);
  if (!giris) {
    std::cerr << "sozlukyap: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::vector<std::string> fiiller;
  std::string satir;
  int no = 0;
  bool hata = false;
  auto bildir = [&](const char* neden) {
    std::cerr << argv[1] << ":" << no << ": " << neden << ": " << satir << "\n";
    hata = true;
  };
  while (std::getline(giris, satir)) {
    ++no;
    if (!satir.empty() && satir.back() == '\r') satir.pop_back();
    if (satir.empty()) continue;
    const cp437::Decoded d = cp437::from_utf8(satir);
    if (d.status != cp437::DecodeStatus::ok) { bildir("not code page 437 text"); continue; }
    if (d.text.size() > kKayitBoyu - 1) { bildir("longer than 19 characters"); continue; }
    if (d.text.find(' ') != std::string::npos || d.text.rfind("s'", 0) == 0) {
      bildir("a blank or a pronominal prefix");
      continue;
    }
    fiiller.push_back(d.text);
  }
  std::sort(fiiller.begin(), fiiller.end(), bayttan_kucuk);
  for (std::size_t i = 1; i < fiiller.size(); ++i)
    if (fiiller[i] == fiiller[i - 1]) {
      std::cerr << argv[1] << ": listed twice: " << cp437::to_utf8(fiiller[i]) << "\n";
      hata = true;
    }
  if (hata) return 1;

  std::string cikti;
  for (const std::string& f : fiiller) {
    std::string kayit(kKayitBoyu, '\0');
    kayit.replace(0, f.size(), f);
    cikti += kayit;
  }
  std::FILE* dosya = std::fopen(argv[2], "wb");
  if (dosya == nullptr) {
    std::cerr << "sozlukyap: cannot create " << argv[2] << "\n";
    return 1;
  }
  const bool yazildi = std::fwrite(cikti.data(), 1, cikti.size(), dosya) == cikti.size();
  if (std::fclose(dosya) != 0 || !yazildi) {
    std::cerr << "sozlukyap: cannot write " << argv[2] << "\n";
    return 1;
  }
  std::cout << fiiller.size() << " verbs\n";
  return 0;
}
