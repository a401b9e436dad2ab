// SPDX-License-Identifier: GPL-3.0-or-later
// A console without a terminal, for tests: keys come from a script, every
// screen the program waits on is kept, tones are recorded and time is fake,
// so animations and sweeps take no time. When the script runs out the run
// ends with EndOfInput instead of waiting for ever.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace platform {

class HeadlessConsole : public Console {
 public:
  struct Tone {
    unsigned hz;
    unsigned ms;
    friend bool operator==(const Tone&, const Tone&) = default;
  };

  // A screen shown through a silent delay (no tone sounding), and how long.
  struct Pause {
    TextScreen screen;
    unsigned ms;
  };

  HeadlessConsole() = default;
  explicit HeadlessConsole(std::initializer_list<std::uint16_t> keys) : keys_(keys) {}

  // Appends keys to the script.
  void press(std::initializer_list<std::uint16_t> keys) { keys_.insert(keys_.end(), keys); }
  void press(std::uint16_t key) { keys_.push_back(key); }
  // Appends the keys that type a printable ASCII text on a US keyboard.
  void type(std::string_view ascii);
  // Drops the keys not read yet.
  void forget_keys() { keys_.clear(); }

  std::uint16_t read_key(const TextScreen& screen) override;
  void delay(unsigned ms, const TextScreen& screen) override;
  void sound(unsigned hz) override { tone_ = hz; }
  void nosound() override { tone_ = 0; ++silences_; }
  std::int64_t now_seconds() override { return start_seconds_ + static_cast<std::int64_t>(elapsed_ms_ / 1000); }

  // Every screen shown while a key was awaited, in order.
  const std::vector<TextScreen>& waits() const { return waits_; }
  // Tones that sounded through a delay, in order.
  const std::vector<Tone>& tones() const { return tones_; }
  // Every silent delay, in order: what the user saw while nothing sounded.
  const std::vector<Pause>& pauses() const { return pauses_; }
  int silences() const { return silences_; }
  std::uint64_t elapsed_ms() const { return elapsed_ms_; }
  std::size_t keys_left() const { return keys_.size(); }
  void set_clock(std::int64_t seconds) { start_seconds_ = seconds; }

 private:
  std::deque<std::uint16_t> keys_;
  std::vector<TextScreen> waits_;
  std::vector<Tone> tones_;
  std::vector<Pause> pauses_;
  unsigned tone_ = 0;
  int silences_ = 0;
  std::uint64_t elapsed_ms_ = 0;
  std::int64_t start_seconds_ = 1'000'000'000;
};

}  // namespace platform
