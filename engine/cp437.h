// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 437: the one character set every text of the program is stored,
// compared and drawn in. UTF-8 exists only at the edges (the terminal, the
// command-line tools); this header converts between the two.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cp437 {

// Unicode glyph of every byte, the control range and 0x7F included, as the
// PC text screen draws them. Byte 0 draws as a blank.
inline constexpr std::array<char32_t, 256> kGlyphs = [] {
  std::array<char32_t, 256> g{};
  constexpr char32_t low[32] = {
      0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
      0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
      0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
      0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
  constexpr char32_t high[128] = {
      0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
      0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
      0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
      0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
      0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
      0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
      0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
      0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
      0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
      0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
      0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
      0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
      0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
      0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
      0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
      0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
  for (int i = 0; i < 32; ++i) g[static_cast<std::size_t>(i)] = low[i];
  for (int i = 32; i < 127; ++i) g[static_cast<std::size_t>(i)] = static_cast<char32_t>(i);
  g[127] = 0x2302;
  for (int i = 0; i < 128; ++i) g[static_cast<std::size_t>(128 + i)] = high[i];
  return g;
}();

constexpr char32_t to_unicode(std::uint8_t byte) { return kGlyphs[byte]; }

// The byte whose glyph is `c`, or -1. Text characters only: the control
// range (bytes 0-31) never comes back from a code point.
constexpr int from_unicode(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<int>(c);
  for (int b = 127; b < 256; ++b)
    if (kGlyphs[static_cast<std::size_t>(b)] == c) return b;
  return -1;
}

// What a key typed in place of a character the code page lacks stands for:
// the typographic apostrophes ’ ‘ for ', the Turkish letters ş ğ ı İ Ş Ğ for
// s g i I S G, and a capital with an accent for its small letter (Ê for ê),
// which verb entry would take as small anyway. 0 for any other character.
constexpr char32_t nearest(char32_t c) {
  switch (c) {
    case 0x2019: case 0x2018: return U'\'';
    case 0x015F: case 0x015E: return c == 0x015F ? U's' : U'S';
    case 0x011F: case 0x011E: return c == 0x011F ? U'g' : U'G';
    case 0x0131: return U'i';
    case 0x0130: return U'I';
    case 0x00C0: case 0x00C2: case 0x00C8: case 0x00CA: case 0x00CB:
    case 0x00CE: case 0x00CF: case 0x00D4: case 0x00D9: case 0x00DB:
      return c + 0x20;
    default: return 0;
  }
}

// The letter without its accent (é, è, ê, ë as e; ç as c), for the byte of a
// small letter of the code page; any other byte as it is.
constexpr char base_letter(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 0x82: case 0x8A: case 0x88: case 0x89: return 'e';
    case 0x85: case 0x83: case 0x84: case 0xA0: return 'a';
    case 0x8C: case 0x8B: case 0x8D: case 0xA1: return 'i';
    case 0x93: case 0x94: case 0x95: case 0xA2: return 'o';
    case 0x96: case 0x97: case 0x81: case 0xA3: return 'u';
    case 0x87: return 'c';
    default: return c;
  }
}

// The text with every letter's accent taken off (préféré as prefere).
inline std::string base_letters(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = base_letter(c);
  return r;
}

// Appends the UTF-8 form of code point `c` to `out`.
inline void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The UTF-8 bytes of every byte's glyph, worked out by the compiler. Every
// glyph lies in the Basic Multilingual Plane: at most 3 bytes.
inline constexpr std::size_t kMaxUtf8 = 3;
struct Utf8Glyph {
  char bytes[kMaxUtf8]{};
  std::uint8_t length = 0;
};
inline constexpr std::array<Utf8Glyph, 256> kUtf8 = [] {
  std::array<Utf8Glyph, 256> t{};
  for (std::size_t b = 0; b < 256; ++b) {
    const char32_t c = kGlyphs[b];
    Utf8Glyph& g = t[b];
    if (c < 0x80) {
      g.bytes[0] = static_cast<char>(c);
      g.length = 1;
    } else if (c < 0x800) {
      g.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
      g.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
      g.length = 2;
    } else {
      g.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
      g.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      g.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
      g.length = 3;
    }
  }
  return t;
}();

// Bytes the writers below may write past the end of what they convert.
inline constexpr std::size_t kUtf8Slack = 16;

inline char* write_glyph(char* out, char c) {
  const Utf8Glyph& g = kUtf8[static_cast<std::uint8_t>(c)];
  std::memcpy(out, g.bytes, kMaxUtf8);
  return out + g.length;
}

// Writes the UTF-8 form of `text` at `out`, which has room for
// kMaxUtf8 * text.size() + kUtf8Slack bytes, and returns the end of it.
inline char* write_utf8(char* out, std::string_view text) {
  for (const char c : text) out = write_glyph(out, c);
  return out;
}

// The same for a zero-terminated text whose terminator is followed, in the
// same array, by at least kZeroPadding - 1 more bytes that may be read (rows
// copied into a buffer padded with zeros past the last). Printable ASCII,
// nearly all of a French form, goes sixteen bytes at a time where the
// processor can; every other byte takes the table.
inline constexpr std::size_t kZeroPadding = 16;
inline char* write_utf8_z(char* out, const char* s) {
#if defined(__SSE2__)
  const __m128i blank = _mm_set1_epi8(0x20);
  const __m128i house = _mm_set1_epi8(0x7F);
  for (;;) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    // Compared as signed bytes, 0x80 and above are "below a blank" too; so
    // is the terminator.
    const auto special = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmplt_epi8(v, blank), _mm_cmpeq_epi8(v, house))));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
    if (special == 0) {
      out += 16;
      s += 16;
      continue;
    }
    const auto k = static_cast<std::size_t>(std::countr_zero(special));
    out += k;
    s += k;
    if (*s == '\0') return out;
    out = write_glyph(out, *s++);
  }
#else
  for (; *s != '\0'; ++s) out = write_glyph(out, *s);
  return out;
#endif
}

inline std::string to_utf8(std::string_view text) {
  std::string out(text.size() * kMaxUtf8 + kUtf8Slack, '\0');
  out.resize(static_cast<std::size_t>(write_utf8(out.data(), text) - out.data()));
  return out;
}

// Reads one UTF-8 sequence from `s` at `i`; returns the code point and moves
// `i` past it, or returns -1 (and moves `i` by one) on a malformed sequence.
constexpr long next_code_point(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<std::uint8_t>(s[i]);
  int extra = 0;
  char32_t c = 0;
  char32_t min = 0;
  if (b0 < 0x80) { ++i; return b0; }
  if ((b0 & 0xE0) == 0xC0) { extra = 1; c = b0 & 0x1F; min = 0x80; }
  else if ((b0 & 0xF0) == 0xE0) { extra = 2; c = b0 & 0x0F; min = 0x800; }
  else if ((b0 & 0xF8) == 0xF0) { extra = 3; c = b0 & 0x07; min = 0x10000; }
  else { ++i; return -1; }
  if (i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return -1;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<std::uint8_t>(s[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) { ++i; return -1; }
    c = (c << 6) | (b & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { ++i; return -1; }
  i += static_cast<std::size_t>(extra) + 1;
  return static_cast<long>(c);
}

// A text that came from outside (an argument, a line of input) as a message
// may show it on a terminal: at most `max_chars` characters, then "…" when
// there was more; control characters (C0, DEL, C1 and those that reorder a
// line), the bytes of broken UTF-8 and the backslash written as escapes
// (\t, \x1B, \\), so that no input can move the cursor or pass for a line.
inline std::string escaped(std::string_view s, std::size_t max_chars = 40) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); ++chars) {
    if (chars == max_chars) {
      out += "…";
      break;
    }
    const std::size_t start = i;
    const long c = next_code_point(s, i);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
               (c >= 0x2066 && c <= 0x2069)) {
      for (std::size_t k = start; k < i; ++k) {
        const auto b = static_cast<std::uint8_t>(s[k]);
        ((out += "\\x") += kHex[b >> 4]) += kHex[b & 15];
      }
    } else {
      out.append(s, start, i - start);
    }
  }
  return out;
}

enum class DecodeStatus { ok, bad_utf8, not_in_code_page };

struct Decoded {
  std::string text;           // the code page 437 bytes (valid only when ok)
  DecodeStatus status = DecodeStatus::ok;
  std::size_t offset = 0;     // byte offset of the first fault in the input
};

// Converts UTF-8 to code page 437 bytes, reporting the first fault. Text a
// person typed (`typed`) is forgiven as the keyboard forgives it: a character
// the code page lacks stands for its `nearest` one (Être as être, ’ as ').
inline Decoded from_utf8(std::string_view utf8, bool typed = false) {
  Decoded d;
  d.text.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t at = i;
    const long c = next_code_point(utf8, i);
    if (c < 0) return {std::string{}, DecodeStatus::bad_utf8, at};
    int b = from_unicode(static_cast<char32_t>(c));
    if (b < 0 && typed) b = from_unicode(nearest(static_cast<char32_t>(c)));
    if (b < 0) return {std::string{}, DecodeStatus::not_in_code_page, at};
    d.text += static_cast<char>(b);
  }
  return d;
}

// The lower-case letter of every byte whose glyph is a capital letter with a
// lower case in the code page (A -> a, É -> é, Ç -> ç); every other byte maps
// to itself.
inline constexpr std::array<std::uint8_t, 256> kLower = [] {
  std::array<std::uint8_t, 256> t{};
  for (int b = 0; b < 256; ++b) {
    t[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(b);
    const char32_t g = kGlyphs[static_cast<std::size_t>(b)];
    const bool capital = (g >= U'A' && g <= U'Z') || (g >= 0xC0 && g <= 0xDE && g != 0xD7);
    if (!capital) continue;
    const int lower = from_unicode(g + 0x20);
    if (lower >= 0) t[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(lower);
  }
  return t;
}();

constexpr char to_lower(char c) {
  return static_cast<char>(kLower[static_cast<unsigned char>(c)]);
}

// ---------------------------------------------------------------------------
// Compile-time literals: "Présent"_cp is the code page 437 text of a UTF-8
// literal, converted by the compiler, so sources stay readable while the
// program holds only code page 437 bytes.

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  constexpr Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
};

template <std::size_t N>
struct Text {
  char bytes[N]{};        // zero-terminated
  std::size_t length = 0;
};

template <Utf8Literal S>
consteval auto convert_literal() {
  Text<sizeof(S.bytes)> t{};
  const std::string_view in(S.bytes, sizeof(S.bytes) - 1);
  std::size_t i = 0;
  while (i < in.size()) {
    const long c = next_code_point(in, i);
    if (c < 0) throw "literal is not valid UTF-8";
    const int b = c == 0 ? 0 : from_unicode(static_cast<char32_t>(c));
    if (b < 0) throw "literal has a character outside code page 437";
    t.bytes[t.length++] = static_cast<char>(b);
  }
  t.bytes[t.length] = '\0';
  return t;
}

template <Utf8Literal S>
inline constexpr auto kLiteral = convert_literal<S>();

namespace literals {
// A zero-terminated code page 437 string with static storage.
template <Utf8Literal S>
consteval std::string_view operator""_cp() {
  return std::string_view(kLiteral<S>.bytes, kLiteral<S>.length);
}
}  // namespace literals

}  // namespace cp437
