// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speaker.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#ifdef CONJ_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace platform {

double square_wave(std::span<std::int16_t> out, unsigned hz, unsigned rate, double phase, std::int16_t amplitude) {
  const double step = rate == 0 ? 0.0 : static_cast<double>(hz) / rate;
  for (std::int16_t& s : out) {
    s = phase < 0.5 ? amplitude : static_cast<std::int16_t>(-amplitude);
    phase += step;
    phase -= std::floor(phase);
  }
  return phase;
}

void resample(std::span<const std::int16_t> in, unsigned from, unsigned to, double& pos, std::int16_t& last,
              std::vector<std::int16_t>& out) {
  if (in.empty() || from == 0 || to == 0) return;
  const double step = static_cast<double>(from) / to;
  const auto n = static_cast<double>(in.size());
  // Each output sample needs the input samples on either side of it; those
  // whose right-hand one is in the next block wait for it.
  for (; pos < n - 1; pos += step) {
    const double f = std::floor(pos);
    const auto i = static_cast<std::ptrdiff_t>(f);
    const double a = i < 0 ? last : in[static_cast<std::size_t>(i)];
    const double b = in[static_cast<std::size_t>(i + 1)];
    out.push_back(static_cast<std::int16_t>(std::lround(a + (b - a) * (pos - f))));
  }
  pos -= n;
  last = in.back();
}

#ifdef CONJ_HAVE_ALSA

namespace {

constexpr unsigned kRate = 44100;
constexpr unsigned kLatencyUs = 40'000;
constexpr std::uint64_t kLatencyMs = kLatencyUs / 1000;
// A fifth of full scale: the PC speaker was never loud.
constexpr std::int16_t kAmplitude = 6000;

std::uint64_t steady_ms() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// ALSA reports its troubles on stderr, which is the user's screen here.
void quiet(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

struct Speaker::Device {
  snd_pcm_t* pcm = nullptr;
  std::vector<std::int16_t> samples;
};

Speaker::Speaker() {
  snd_lib_error_set_handler(quiet);
  snd_pcm_t* pcm = nullptr;
  // Non-blocking: a busy or stuck device must never hang the program.
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return;
  if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1, kLatencyUs) < 0) {
    snd_pcm_close(pcm);
    return;
  }
  device_ = std::make_unique<Device>();
  device_->pcm = pcm;
}

Speaker::~Speaker() {
  if (device_) {
    snd_pcm_drop(device_->pcm);
    snd_pcm_close(device_->pcm);
  }
  snd_config_update_free_global();
}

bool Speaker::audible() const { return device_ != nullptr; }

bool Speaker::play(unsigned hz, unsigned ms) {
  if (!device_) return false;
  if (speaking()) hush();
  heard_by_ms_ = std::max(heard_by_ms_, steady_ms()) + ms;
  auto& buf = device_->samples;
  buf.resize(static_cast<std::size_t>(kRate) * ms / 1000);
  phase_ = square_wave(buf, hz, kRate, phase_, kAmplitude);

  // The device takes samples as fast as it plays them once its short buffer
  // is full, so writing them all takes about `ms`. Waiting is bounded: a
  // device that stops taking samples makes the speaker silent from then on.
  std::size_t done = 0;
  int idle_ms = 0;
  const int give_up_ms = static_cast<int>(ms) + 500;
  while (done < buf.size()) {
    const snd_pcm_sframes_t n =
        snd_pcm_writei(device_->pcm, buf.data() + done, static_cast<snd_pcm_uframes_t>(buf.size() - done));
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      idle_ms = 0;
      continue;
    }
    if (n == -EAGAIN || n == 0) {
      if (snd_pcm_wait(device_->pcm, 20) == 0) idle_ms += 20;
      if (idle_ms > give_up_ms) break;
      continue;
    }
    // An underrun (after a pause between tones) or a suspend: start again.
    if (snd_pcm_recover(device_->pcm, static_cast<int>(n), 1) < 0) break;
  }
  if (done < buf.size()) {
    snd_pcm_drop(device_->pcm);
    snd_pcm_close(device_->pcm);
    device_.reset();
    return false;
  }
  // A device that swallows samples faster than it plays them (a null sink)
  // must not shorten the sound: stay at most one buffer ahead of the clock.
  const std::uint64_t now = steady_ms();
  if (heard_by_ms_ > now + kLatencyMs) std::this_thread::sleep_for(std::chrono::milliseconds(heard_by_ms_ - kLatencyMs - now));
  return true;
}

void Speaker::stop() {
  // Nothing to do: the buffered tail (a few tens of milliseconds) plays out
  // and the device idles until the next tone restarts it.
  phase_ = 0.0;
}

void Speaker::say(std::span<const std::int16_t> samples, unsigned rate) {
  if (!device_ || samples.empty() || rate == 0) return;
  const bool fresh = !speaking() || rate != speech_rate_;
  if (fresh) {
    if (speaking()) hush();
    speech_.clear();
    speech_fed_ = 0;
    speech_rate_ = rate;
    speech_pos_ = 0.0;
    speech_last_ = 0;
  }
  resample(samples, rate, kRate, speech_pos_, speech_last_, speech_);
  // The clock starts with the first samples the device gets.
  if (fresh) speech_start_ms_ = steady_ms();
  feed();
}

void Speaker::feed() {
  if (!device_ || speech_fed_ >= speech_.size()) return;
  // Like the tones: a device that swallows samples faster than it plays
  // them (a null sink, a file) is kept to the clock, one buffer ahead.
  const std::uint64_t due =
      (steady_ms() - speech_start_ms_ + kLatencyMs) * kRate / 1000;
  if (due <= speech_fed_) return;
  std::size_t want = std::min<std::size_t>(speech_.size(), due) - speech_fed_;
  while (want > 0) {
    const snd_pcm_sframes_t n =
        snd_pcm_writei(device_->pcm, speech_.data() + speech_fed_, static_cast<snd_pcm_uframes_t>(want));
    if (n > 0) {
      speech_fed_ += static_cast<std::size_t>(n);
      want -= static_cast<std::size_t>(n);
      continue;
    }
    if (n == -EAGAIN || n == 0) return;  // full: the next call goes on
    // An underrun (a late call, or the idle device after a tone) or a suspend.
    if (snd_pcm_recover(device_->pcm, static_cast<int>(n), 1) < 0) {
      snd_pcm_drop(device_->pcm);
      snd_pcm_close(device_->pcm);
      device_.reset();
      return;
    }
  }
}

bool Speaker::speaking() const {
  if (!device_ || speech_.empty()) return false;
  return speech_fed_ < speech_.size() ||
         steady_ms() < speech_start_ms_ + speech_.size() * 1000 / kRate;
}

void Speaker::hush() {
  speech_.clear();
  speech_fed_ = 0;
  if (!device_) return;
  snd_pcm_drop(device_->pcm);
  snd_pcm_prepare(device_->pcm);
}

#else  // no ALSA at build time: a speaker that is always silent

struct Speaker::Device {};
Speaker::Speaker() = default;
Speaker::~Speaker() = default;
bool Speaker::audible() const { return false; }
bool Speaker::play(unsigned, unsigned) { return false; }
void Speaker::stop() {}
void Speaker::say(std::span<const std::int16_t>, unsigned) {}
void Speaker::feed() {}
bool Speaker::speaking() const { return false; }
void Speaker::hush() {}

#endif

}  // namespace platform
