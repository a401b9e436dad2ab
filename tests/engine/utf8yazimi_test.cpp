// SPDX-License-Identifier: GPL-3.0-or-later
// The table-driven UTF-8 writers against the plain one, code point by code
// point: every byte, at every position of texts short and long.
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "engine/cp437.h"

namespace {

std::string teker(std::string_view metin) {
  std::string s;
  for (char c : metin) cp437::append_utf8(s, cp437::to_unicode(static_cast<std::uint8_t>(c)));
  return s;
}

TEST(Utf8Yazimi, EveryByteAtEveryPlaceOfTextsUpToTwentyBytes) {
  for (int b = 0; b < 256; ++b) {
    for (std::size_t boy = 1; boy <= 20; ++boy) {
      for (std::size_t yer = 0; yer < boy; ++yer) {
        std::string metin(boy, 'a');
        metin[yer] = static_cast<char>(b);
        const std::string beklenen = teker(metin);
        ASSERT_EQ(cp437::to_utf8(metin), beklenen) << "byte " << b << " at " << yer << " of " << boy;
        if (b == 0) continue;  // the terminator of the zero-terminated writer
        // Zero-terminated, with the readable bytes the writer asks for after it.
        std::string z = metin + std::string(cp437::kZeroPadding, '\0');
        std::string cikti(boy * cp437::kMaxUtf8 + cp437::kUtf8Slack, '#');
        char* son = cp437::write_utf8_z(cikti.data(), z.c_str());
        ASSERT_EQ(std::string(cikti.data(), son), beklenen) << "byte " << b << " at " << yer << " of " << boy;
      }
    }
  }
}

TEST(Utf8Yazimi, MixedTextsAndTheSpaceLeftAfterTheEnd) {
  using namespace cp437::literals;
  for (const std::string_view metin : std::initializer_list<std::string_view>{
           ""_cp, "é"_cp, "elles s'étaient assises"_cp, "qu'ils eussent été"_cp, "ÇÇÇÇÇÇÇÇÇ"_cp,
           "abcdefg\x7F", "\x01\x1F\x20\x7E\x7F\x80\xFF"}) {
    std::string tampon(metin.size() * cp437::kMaxUtf8 + cp437::kUtf8Slack + 8, '#');
    char* son = cp437::write_utf8(tampon.data(), metin);
    const std::string beklenen = teker(metin);
    EXPECT_EQ(std::string(tampon.data(), son), beklenen);
    // Nothing written beyond the room the caller is asked to leave.
    EXPECT_EQ(tampon.substr(metin.size() * cp437::kMaxUtf8 + cp437::kUtf8Slack), "########");
  }
}

}  // namespace
