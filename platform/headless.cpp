// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless.h"

#include "platform/keys.h"

namespace platform {

void HeadlessConsole::type(std::string_view ascii) {
  for (char c : ascii) keys_.push_back(key::ascii(c));
}

std::uint16_t HeadlessConsole::read_key(const TextScreen& screen) {
  waits_.push_back(screen);
  if (keys_.empty()) throw EndOfInput{};
  const std::uint16_t k = keys_.front();
  keys_.pop_front();
  return k;
}

void HeadlessConsole::delay(unsigned ms, const TextScreen& screen) {
  elapsed_ms_ += ms;
  if (tone_ != 0)
    tones_.push_back({tone_, ms});
  else
    pauses_.push_back({screen, ms});
}

}  // namespace platform
