// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless.h"

#include "platform/keys.h"

namespace platform {

void HeadlessConsole::type(std::string_view ascii) {
  for (char c : ascii) press(key::ascii(c));
}

// The screen is recorded before the script is checked, so the screen the program was waiting on is
// kept even when the run ends with EndOfInput. Reading a key also drops any speech still queued.
std::uint16_t HeadlessConsole::read_key(const TextScreen& screen) {
  waits_.push_back(screen);
  speech_ms_ = 0;  // any key stops the speech
  if (keys_.empty()) throw EndOfInput{};
  const std::uint16_t k = keys_.front().code;
  keys_.pop_front();
  return k;
}

void HeadlessConsole::speak(std::span<const std::int16_t> samples, unsigned rate) {
  if (!can_speak_ || rate == 0) return;
  spoken_.push_back(samples.size());
  // Multiplying before dividing keeps the milliseconds: 22050 samples at 11025 Hz add 2000 ms.
  speech_ms_ += samples.size() * 1000 / rate;
}

// A key pressed while speaking has only its flag cleared and stays first in the queue, so the next
// read_key returns it; no time passes. Otherwise the queued speech is counted as heard and added
// to the fake clock.
bool HeadlessConsole::wait_speech(const TextScreen& screen) {
  speech_waits_.push_back(screen);
  if (!keys_.empty() && keys_.front().while_speaking) {
    keys_.front().while_speaking = false;
    speech_ms_ = 0;
    return false;
  }
  elapsed_ms_ += speech_ms_;
  speech_ms_ = 0;
  return true;
}

void HeadlessConsole::delay(unsigned ms, const TextScreen& screen) {
  elapsed_ms_ += ms;
  // A tone set by sound() lasts until nosound(), so every delay in between is logged as a Tone
  // rather than a Pause.
  if (tone_ != 0)
    tones_.push_back({tone_, ms});
  else
    pauses_.push_back({screen, ms});
}

}  // namespace platform
