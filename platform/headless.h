// SPDX-License-Identifier: GPL-3.0-or-later
// A console without a terminal, for tests: keys come from a script, every
// screen the program waits on is kept, tones and speech are recorded and time
// is fake, so animations, sweeps and speech take no time. When the script
// runs out the run ends with EndOfInput instead of waiting for ever.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <span>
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
  explicit HeadlessConsole(std::initializer_list<std::uint16_t> keys) { press(keys); }

  // Appends keys to the script.
  void press(std::initializer_list<std::uint16_t> keys) {
    for (std::uint16_t k : keys) press(k);
  }
  void press(std::uint16_t key) { keys_.push_back({key, false}); }
  // Appends a key pressed while speech is heard: it stops the speech (the
  // wait for it returns false) and is read next. A key pressed otherwise
  // comes after the speech has been heard.
  void press_while_speaking(std::uint16_t key) { keys_.push_back({key, true}); }
  // Appends the keys that type a printable ASCII text on a US keyboard.
  void type(std::string_view ascii);
  // Drops the keys not read yet.
  void forget_keys() { keys_.clear(); }

  std::uint16_t read_key(const TextScreen& screen) override;
  void delay(unsigned ms, const TextScreen& screen) override;
  void sound(unsigned hz) override { tone_ = hz; }
  void nosound() override { tone_ = 0; ++silences_; }
  bool can_speak() override { return can_speak_; }
  void speak(std::span<const std::int16_t> samples, unsigned rate) override;
  bool wait_speech(const TextScreen& screen) override;
  void hush() override { speech_ms_ = 0; }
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
  // Whether there is a sound device to speak on (there is, by default).
  void set_can_speak(bool yes) { can_speak_ = yes; }
  // The samples of each speak(), and the screen shown each time the program
  // waited for speech to be heard.
  const std::vector<std::size_t>& spoken() const { return spoken_; }
  const std::vector<TextScreen>& speech_waits() const { return speech_waits_; }

 private:
  struct Key {
    std::uint16_t code;
    bool while_speaking;
  };
  std::deque<Key> keys_;
  std::vector<TextScreen> waits_;
  std::vector<Tone> tones_;
  std::vector<Pause> pauses_;
  unsigned tone_ = 0;
  int silences_ = 0;
  std::uint64_t elapsed_ms_ = 0;
  std::int64_t start_seconds_ = 1'000'000'000;
  bool can_speak_ = true;
  std::uint64_t speech_ms_ = 0;  // queued speech not heard yet
  std::vector<std::size_t> spoken_;
  std::vector<TextScreen> speech_waits_;
};

}  // namespace platform
