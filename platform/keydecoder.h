// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the bytes a terminal sends for its keys into PC BIOS key codes.
// Pure: bytes and a millisecond clock go in, key codes come out, so every
// terminal's sequences can be checked without a terminal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class KeyDecoder {
 public:
  // A lone ESC is the Esc key only when no byte follows it within this time;
  // a byte that does follow makes it an Alt prefix or a sequence's start.
  static constexpr std::uint64_t kEscTimeoutMs = 50;

  // Adds the bytes that arrived at `now_ms` (any monotonic clock) and appends
  // the keys they complete to `out`. A sequence may be split across calls.
  void feed(std::string_view bytes, std::uint64_t now_ms, std::vector<std::uint16_t>& out);
  // Tells the decoder that nothing arrived up to `now_ms`: an ESC left alone
  // long enough becomes Esc (or, after "[" or "O", Alt with that character).
  void idle(std::uint64_t now_ms, std::vector<std::uint16_t>& out);
  // How long the caller may wait for input before calling idle(): -1 when
  // nothing is pending on a timeout.
  int wait_ms(std::uint64_t now_ms) const;
  // Forgets any half-received sequence.
  void reset() { pending_.clear(); }

 private:
  enum class Step { incomplete, done };
  void expire(std::uint64_t now_ms, std::vector<std::uint16_t>& out);
  bool times_out() const;
  // Decodes what `pending_` holds from its start; on `done` it has consumed
  // `used` bytes and may have appended a key.
  Step decode(std::size_t& used, std::vector<std::uint16_t>& out) const;

  std::string pending_;
  std::uint64_t last_ms_ = 0;
};

// The key of one byte typed without Alt (control characters, printable
// ASCII with its US scan code); kNone for a byte that is no key.
std::uint16_t key_of_byte(std::uint8_t byte);

}  // namespace platform
