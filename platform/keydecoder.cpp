// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keydecoder.h"

#include <array>

#include "engine/cp437.h"
#include "platform/keys.h"

namespace platform {
namespace {

// Longest escape sequence kept while waiting for its final byte; anything
// longer is garbage and is dropped whole.
constexpr std::size_t kMaxSequence = 64;

constexpr std::uint16_t scan(int s) { return static_cast<std::uint16_t>(s << 8); }

struct Modifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
};

// xterm's modifier parameter: 1 + (1 shift, 2 alt, 4 ctrl, 8 meta).
Modifiers modifiers_of(int param) {
  const int bits = param > 1 ? param - 1 : 0;
  return {(bits & 1) != 0, (bits & (2 | 8)) != 0, (bits & 4) != 0};
}

// F1..F12 with the BIOS codes of their Shift, Ctrl and Alt forms.
std::uint16_t function_key(int n, Modifiers m) {
  if (n >= 1 && n <= 10) {
    const int base = m.alt ? 0x68 : m.ctrl ? 0x5E : m.shift ? 0x54 : 0x3B;
    return scan(base + n - 1);
  }
  if (n == 11 || n == 12) {
    const int base = m.alt ? 0x8B : m.ctrl ? 0x89 : m.shift ? 0x87 : 0x85;
    return scan(base + n - 11);
  }
  return key::kNone;
}

enum Nav { kUpKey, kDownKey, kRightKey, kLeftKey, kHomeKey, kEndKey, kPgUpKey, kPgDnKey, kInsKey, kDelKey };

// The grey cursor and editing keys: plain (Shift changes nothing), Ctrl, Alt.
std::uint16_t nav_key(Nav k, Modifiers m) {
  struct Codes {
    std::uint16_t plain, ctrl, alt;
  };
  constexpr std::array<Codes, 10> table = {{
      {key::kUp, 0x8D00, 0x9800},
      {key::kDown, 0x9100, 0xA000},
      {key::kRight, 0x7400, 0x9D00},
      {key::kLeft, 0x7300, 0x9B00},
      {key::kHome, 0x7700, 0x9700},
      {key::kEnd, 0x7500, 0x9F00},
      {key::kPgUp, 0x8400, 0x9900},
      {key::kPgDn, 0x7600, 0xA100},
      {key::kIns, 0x9200, 0xA200},
      {key::kDel, 0x9300, 0xA300},
  }};
  const Codes& c = table[static_cast<std::size_t>(k)];
  return m.alt ? c.alt : m.ctrl ? c.ctrl : c.plain;
}

// A character key reported by its code point and modifiers (kitty's
// "CSI code;mods u", xterm's "CSI 27;mods;code ~").
std::uint16_t char_key(long code, Modifiers m) {
  switch (code) {
    case 13: return key::kEnter;
    case 27: return key::kEsc;
    case 9: return m.shift ? scan(0x0F) : key::kTab;
    case 8: case 127: return key::kBackspace;
    default: break;
  }
  if (code >= 0x20 && code < 0x7F) {
    char c = static_cast<char>(code);
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (m.ctrl && letter) return key::ctrl(c);
    if (m.alt) {
      const std::uint16_t k = key::alt(c);
      return k != 0 ? k : key::kNone;
    }
    if (m.shift && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key::ascii(c);
  }
  if (code >= 0x80) {
    // Forgiven: what phones and Turkish keyboards send for a letter we hold.
    if (const char32_t y = cp437::nearest(static_cast<char32_t>(code)); y != 0) return char_key(y, m);
    const int b = cp437::from_unicode(static_cast<char32_t>(code));
    if (b >= 0x80) return key::cp437_char(static_cast<std::uint8_t>(b));
  }
  return key::kNone;
}

// Parameters of a CSI or SS3 sequence: numbers separated by ';'; a ':' sub-
// parameter (kitty's alternate keys) is ignored; an empty one counts as 0.
std::vector<long> parse_params(std::string_view p) {
  std::vector<long> nums{0};
  bool in_sub = false;
  for (char c : p) {
    if (c == ';') {
      nums.push_back(0);
      in_sub = false;
    } else if (c == ':') {
      in_sub = true;
    } else if (c >= '0' && c <= '9' && !in_sub) {
      if (nums.back() < 1'000'000) nums.back() = nums.back() * 10 + (c - '0');
    }
  }
  return nums;
}

// The keys that CSI and SS3 sequences both name by their final letter: the
// cursor keys, Home, End and F1-F4; kNone for any other letter.
std::uint16_t letter_key(char final, Modifiers m) {
  switch (final) {
    case 'A': return nav_key(kUpKey, m);
    case 'B': return nav_key(kDownKey, m);
    case 'C': return nav_key(kRightKey, m);
    case 'D': return nav_key(kLeftKey, m);
    case 'H': return nav_key(kHomeKey, m);
    case 'F': return nav_key(kEndKey, m);
    case 'P': return function_key(1, m);
    case 'Q': return function_key(2, m);
    case 'R': return function_key(3, m);
    case 'S': return function_key(4, m);
    default: return key::kNone;
  }
}

std::uint16_t csi_key(std::string_view params, char final) {
  if (!params.empty() && (params[0] == '<' || params[0] == '=' || params[0] == '>' || params[0] == '?'))
    return key::kNone;  // private replies (mouse, device reports): not keys
  const std::vector<long> n = parse_params(params);
  const Modifiers m = modifiers_of(n.size() >= 2 ? static_cast<int>(n[1]) : 1);
  if (const std::uint16_t k = letter_key(final, m); k != key::kNone) return k;
  switch (final) {
    case 'Z': return scan(0x0F);  // Shift-Tab
    case 'u': return char_key(n[0], m);
    case '~': break;
    default: return key::kNone;
  }
  switch (n[0]) {
    case 1: case 7: return nav_key(kHomeKey, m);
    case 2: return nav_key(kInsKey, m);
    case 3: return nav_key(kDelKey, m);
    case 4: case 8: return nav_key(kEndKey, m);
    case 5: return nav_key(kPgUpKey, m);
    case 6: return nav_key(kPgDnKey, m);
    case 11: case 12: case 13: case 14: case 15: return function_key(static_cast<int>(n[0]) - 10, m);
    case 17: case 18: case 19: case 20: case 21: return function_key(static_cast<int>(n[0]) - 11, m);
    case 23: case 24: return function_key(static_cast<int>(n[0]) - 12, m);
    // The Linux console's F13..F20 are its Shift-F1..Shift-F8.
    case 25: case 26: return function_key(static_cast<int>(n[0]) - 24, {true, false, false});
    case 28: case 29: return function_key(static_cast<int>(n[0]) - 25, {true, false, false});
    case 31: case 32: case 33: case 34: return function_key(static_cast<int>(n[0]) - 26, {true, false, false});
    case 27:
      if (n.size() >= 3) return char_key(n[2], m);
      return key::kNone;
    default: return key::kNone;
  }
}

std::uint16_t ss3_key(std::string_view params, char final) {
  // Old terminals put the modifier right after the O: "ESC O 2 P".
  const std::vector<long> n = parse_params(params);
  const Modifiers m = modifiers_of(static_cast<int>(n.back() != 0 ? n.back() : 1));
  if (const std::uint16_t k = letter_key(final, m); k != key::kNone) return k;
  if (final == 'M') return key::kEnter;  // keypad Enter in application mode
  // The application keypad's digits and operators.
  constexpr std::string_view keypad_finals = "jklmnopqrstuvwxyX";
  constexpr std::string_view keypad_chars = "*+,-./0123456789=";
  const auto at = keypad_finals.find(final);
  if (at != std::string_view::npos) return key::ascii(keypad_chars[at]);
  return key::kNone;
}

bool is_param(unsigned char c) { return c >= 0x30 && c <= 0x3F; }
bool is_intermediate(unsigned char c) { return c >= 0x20 && c <= 0x2F; }
bool is_final(unsigned char c) { return c >= 0x40 && c <= 0x7E; }

}  // namespace

std::uint16_t key_of_byte(std::uint8_t b) {
  switch (b) {
    case 0x0D: case 0x0A: return key::kEnter;
    case 0x08: case 0x7F: return key::kBackspace;
    case 0x09: return key::kTab;
    case 0x1B: return key::kEsc;
    case 0x00: return 0x0300;  // Ctrl-@
    case 0x1C: return 0x2B1C;  // Ctrl-backslash
    case 0x1D: return 0x1B1D;  // Ctrl-]
    case 0x1E: return 0x071E;  // Ctrl-^
    case 0x1F: return 0x0C1F;  // Ctrl-_
    default: break;
  }
  if (b >= 0x01 && b <= 0x1A) return key::ctrl(static_cast<char>('a' + b - 1));
  if (b >= 0x20 && b <= 0x7E) return key::ascii(static_cast<char>(b));
  return key::kNone;
}

KeyDecoder::Step KeyDecoder::decode(std::size_t& used, std::vector<std::uint16_t>& out) const {
  const std::string_view p = pending_;
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(p[i]); };
  auto emit = [&](std::uint16_t k, std::size_t n) {
    if (k != key::kNone) out.push_back(k);
    used = n;
    return Step::done;
  };

  const unsigned char b0 = at(0);
  if (b0 >= 0x80) {
    // UTF-8: a character of code page 437 arrives as its byte with no scan
    // code (key::cp437_char); others are dropped, and so are a lead byte cut
    // short by a byte that cannot continue it and a byte that leads nothing.
    const std::size_t len = (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0) return emit(key::kNone, 1);
    for (std::size_t i = 1; i < len; ++i) {
      if (i >= p.size()) return Step::incomplete;
      if ((at(i) & 0xC0) != 0x80) return emit(key::kNone, i);
    }
    std::size_t i = 0;
    const long c = cp437::next_code_point(p.substr(0, len), i);
    return emit(c < 0 ? key::kNone : char_key(c, {}), len);
  }
  if (b0 != 0x1B) return emit(key_of_byte(b0), 1);

  if (p.size() < 2) return Step::incomplete;
  const unsigned char b1 = at(1);
  if (b1 == '[' || b1 == 'O') {
    std::size_t i = 2;
    if (b1 == '[' && p.size() >= 3 && at(2) == '[') {
      // The Linux console's F1..F5: ESC [ [ A..E.
      if (p.size() < 4) return Step::incomplete;
      const unsigned char f = at(3);
      if (!is_final(f)) return emit(key::kNone, 3);
      return emit(f >= 'A' && f <= 'E' ? function_key(f - 'A' + 1, {}) : key::kNone, 4);
    }
    while (i < p.size() && is_param(at(i))) ++i;
    const std::size_t params_end = i;
    while (i < p.size() && is_intermediate(at(i))) ++i;
    if (i >= p.size()) {
      if (p.size() >= kMaxSequence) return emit(key::kNone, p.size());
      return Step::incomplete;
    }
    // A byte that cannot belong to a sequence ends it: drop what came before
    // and read that byte again on its own.
    if (!is_final(at(i))) return emit(key::kNone, i);
    const char final = static_cast<char>(at(i));
    if (params_end != i) return emit(key::kNone, i + 1);  // intermediates: no key uses them
    const std::string_view params = p.substr(2, params_end - 2);
    return emit(b1 == '[' ? csi_key(params, final) : ss3_key(params, final), i + 1);
  }
  if (b1 == 0x1B || b1 >= 0x80) return emit(key::kEsc, 1);
  if (b1 < 0x20 || b1 == 0x7F) return emit(key_of_byte(b1), 2);  // Alt with a control key
  const std::uint16_t k = key::alt(static_cast<char>(b1));
  return emit(k != 0 ? k : key::kNone, 2);
}

bool KeyDecoder::times_out() const {
  return pending_ == "\x1b" || pending_ == "\x1b[" || pending_ == "\x1bO";
}

void KeyDecoder::expire(std::uint64_t now_ms, std::vector<std::uint16_t>& out) {
  if (!times_out() || now_ms - last_ms_ < kEscTimeoutMs) return;
  if (pending_.size() == 1)
    out.push_back(key::kEsc);
  else
    out.push_back(key::alt(pending_[1]));
  pending_.clear();
}

void KeyDecoder::feed(std::string_view bytes, std::uint64_t now_ms, std::vector<std::uint16_t>& out) {
  if (bytes.empty()) return idle(now_ms, out);
  expire(now_ms, out);
  pending_.append(bytes);
  last_ms_ = now_ms;
  while (!pending_.empty()) {
    std::size_t used = 0;
    if (decode(used, out) == Step::incomplete) break;
    pending_.erase(0, used);
  }
}

void KeyDecoder::idle(std::uint64_t now_ms, std::vector<std::uint16_t>& out) { expire(now_ms, out); }

int KeyDecoder::wait_ms(std::uint64_t now_ms) const {
  if (!times_out()) return -1;
  const std::uint64_t waited = now_ms - last_ms_;
  return waited >= kEscTimeoutMs ? 0 : static_cast<int>(kEscTimeoutMs - waited);
}

}  // namespace platform
