// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keydecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"

namespace platform {
namespace {

using Keys = std::vector<std::uint16_t>;

// Feeds the bytes in one read, then lets the Esc timeout pass.
Keys decode_all(std::string_view bytes) {
  KeyDecoder d;
  Keys out;
  d.feed(bytes, 1000, out);
  // The idle call comes exactly kEscTimeoutMs after the feed, the first moment a pending lone Esc,
  // or a bare Esc O, turns into a key (one millisecond earlier gives nothing, as the lone Esc test
  // shows). An unfinished CSI sequence or a cut UTF-8 lead has no timeout, so it yields nothing
  // here.
  d.idle(1000 + KeyDecoder::kEscTimeoutMs, out);
  return out;
}

// One row per recorded sequence. The terminal and key names only label a failure; the bytes may
// hold several keys, and expected lists them in order.
struct Recorded {
  const char* terminal;
  const char* key;
  std::string bytes;
  Keys expected;
};

// Sequences as the terminals send them (xterm and VTE in both cursor-key
// modes, tmux with TERM=tmux-256color, kitty in its legacy and its
// disambiguating modes, the Linux console).
const std::vector<Recorded>& recorded() {
  using namespace key;
  // Built once on first use and handed out by reference. An expected key word carries the
  // character in its low byte and a scan code above it: the letters row gives 'a' as 0x1E61, whose
  // low byte 0x61 is 'a'. Rows with bare numbers are keys that have no named constant in key.
  static const std::vector<Recorded> table = {
      {"xterm", "F1", "\x1bOP", {kF1}},
      {"xterm", "F2", "\x1bOQ", {kF2}},
      {"xterm", "F3", "\x1bOR", {kF3}},
      {"xterm", "F4", "\x1bOS", {kF4}},
      {"xterm", "F5..F10", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", {kF5, kF6, kF7, kF8, kF9, kF10}},
      {"xterm", "F11 F12", "\x1b[23~\x1b[24~", {kF11, kF12}},
      {"xterm", "Shift-F1", "\x1b[1;2P", {kShiftF1}},
      {"xterm", "Shift-F2", "\x1b[1;2Q", {kShiftF2}},
      {"xterm", "Shift-F5", "\x1b[15;2~", {0x5800}},
      {"xterm", "Ctrl-F1 Alt-F2", "\x1b[1;5P\x1b[1;3Q", {0x5E00, 0x6900}},
      {"xterm", "arrows (cursor mode)", "\x1b[A\x1b[B\x1b[C\x1b[D", {kUp, kDown, kRight, kLeft}},
      {"xterm", "arrows (application mode)", "\x1bOA\x1bOB\x1bOC\x1bOD", {kUp, kDown, kRight, kLeft}},
      {"xterm", "Ctrl-Left Ctrl-Right", "\x1b[1;5D\x1b[1;5C", {0x7300, 0x7400}},
      {"xterm", "Home End", "\x1b[H\x1b[F\x1bOH\x1bOF", {kHome, kEnd, kHome, kEnd}},
      {"xterm", "Ins Del PgUp PgDn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {kIns, kDel, kPgUp, kPgDn}},
      {"xterm", "Backspace", "\x7f", {kBackspace}},
      {"xterm", "Alt-1 Alt-2 Alt-3", "\x1b" "1" "\x1b" "2" "\x1b" "3", {kAlt1, kAlt2, kAlt3}},
      {"xterm", "Alt-f Alt-v Alt-p", "\x1b" "f" "\x1bv\x1bp", {kAltF, kAltV, kAltP}},
      {"xterm", "Alt-Shift-P", "\x1bP", {kAltP}},
      {"xterm", "keypad Enter (application)", "\x1bOM", {kEnter}},
      {"VTE", "F1 Shift-F1 Shift-F2", "\x1bOP\x1b[1;2P\x1b[1;2Q", {kF1, kShiftF1, kShiftF2}},
      {"VTE", "Del Backspace", "\x1b[3~\x7f", {kDel, kBackspace}},
      {"VTE", "Ctrl-H Backspace", "\x08", {kBackspace}},
      {"tmux", "F1 F10", "\x1bOP\x1b[21~", {kF1, kF10}},
      {"tmux", "Shift-F1 Shift-F2", "\x1b[1;2P\x1b[1;2Q", {kShiftF1, kShiftF2}},
      {"tmux", "M-p M-1", "\x1bp\x1b" "1", {kAltP, kAlt1}},
      {"tmux", "Up Down (application)", "\x1bOA\x1bOB", {kUp, kDown}},
      {"kitty", "F3 as CSI 13~", "\x1b[13~", {kF3}},
      {"kitty", "F1 F2 F4", "\x1bOP\x1bOQ\x1bOS", {kF1, kF2, kF4}},
      {"kitty", "Shift-F1", "\x1b[1;2P", {kShiftF1}},
      {"kitty", "Esc Enter Backspace (CSI u)", "\x1b[27u\x1b[13u\x1b[127u", {kEsc, kEnter, kBackspace}},
      {"kitty", "Alt-p Alt-1 (CSI u)", "\x1b[112;3u\x1b[49;3u", {kAltP, kAlt1}},
      {"kitty", "Ctrl-c Ctrl-e Ctrl-t (CSI u)", "\x1b[99;5u\x1b[101;5u\x1b[116;5u", {kCtrlC, kCtrlE, kCtrlT}},
      {"kitty", "Shift-a with alternate key (CSI u)", "\x1b[97:65;2u", {ascii('A')}},
      {"xterm", "modifyOtherKeys Ctrl-t", "\x1b[27;5;116~", {kCtrlT}},
      {"Linux", "F1..F5", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {kF1, kF2, kF3, kF4, kF5}},
      {"Linux", "F6 F10", "\x1b[17~\x1b[21~", {kF6, kF10}},
      {"Linux", "Shift-F1 Shift-F2", "\x1b[25~\x1b[26~", {kShiftF1, kShiftF2}},
      {"Linux", "Home End (CSI 1~ 4~)", "\x1b[1~\x1b[4~", {kHome, kEnd}},
      {"Linux", "arrows", "\x1b[A\x1b[D", {kUp, kLeft}},
      {"any", "Enter as CR and as LF", "\r\n", {kEnter, kEnter}},
      {"any", "Tab", "\t", {kTab}},
      {"any", "Ctrl-C Ctrl-E Ctrl-T", "\x03\x05\x14", {kCtrlC, kCtrlE, kCtrlT}},
      {"any", "question mark", "?", {kQuestion}},
      {"any", "letters", "aZ", {0x1E61, 0x2C5A}},
      {"any", "digits", "09", {0x0B30, 0x0A39}},
      {"any", "punctuation", " '-.,;", {0x3920, 0x2827, 0x0C2D, 0x342E, 0x332C, 0x273B}},
      {"any", "UTF-8 e acute", "\xc3\xa9", {key::cp437_char(130)}},
      {"any", "UTF-8 outside the code page", "\xe2\x82\xac" "a", {0x1E61}},
      {"any", "stray UTF-8 continuation", "\x80" "a", {0x1E61}},
  };
  return table;
}

// Each row goes through decode_all on a fresh decoder, so no state carries over from one row to
// the next.
TEST(KeyDecoder, DecodesRecordedTerminalSequences) {
  for (const Recorded& r : recorded()) {
    EXPECT_EQ(decode_all(r.bytes), r.expected) << r.terminal << ": " << r.key;
  }
}

// The range stops before 0x7F because that byte is Backspace in the table above, not a printable
// character.
TEST(KeyDecoder, EveryPrintableAsciiCharacterCarriesItsUsScanCode) {
  for (int c = 0x20; c < 0x7F; ++c) {
    const Keys keys = decode_all(std::string(1, static_cast<char>(c)));
    ASSERT_EQ(keys.size(), 1u) << c;
    // The low byte must be the character itself, and the high byte a nonzero scan code, so that no
    // printable key arrives as a bare character.
    EXPECT_EQ(keys[0] & 0xFF, c);
    EXPECT_NE(keys[0] >> 8, 0) << "no scan code for " << static_cast<char>(c);
  }
}

// An unknown or malformed sequence is consumed up to its final byte and gives no key, so only the
// 'x' after it comes out. A control byte inside a sequence ends it and is decoded as its own key.
// A new Esc drops the old sequence and starts another.
TEST(KeyDecoder, UnknownAndMalformedSequencesAreSwallowedWhole) {
  struct Case {
    const char* what;
    std::string bytes;
    Keys expected;
  } cases[] = {
      {"unknown CSI ~", "\x1b[99~x", {key::ascii('x')}},
      {"unknown CSI final", "\x1b[5;3zx", {key::ascii('x')}},
      {"device report", "\x1b[?1;2cx", {key::ascii('x')}},
      {"SGR mouse", "\x1b[<0;10;5Mx", {key::ascii('x')}},
      {"intermediate byte", "\x1b[1 qx", {key::ascii('x')}},
      {"unknown SS3", "\x1bOzx", {key::ascii('x')}},
      {"Linux console unknown", "\x1b[[Zx", {key::ascii('x')}},
      {"control byte breaks a sequence", "\x1b[1;\x03", {key::kCtrlC}},
      {"ESC inside a sequence restarts", "\x1b[1\x1b[B", {key::kDown}},
  };
  for (const Case& c : cases) EXPECT_EQ(decode_all(c.bytes), c.expected) << c.what;
}

// UTF-8 characters that code page 437 holds come out as cp437_char of their byte. Turkish letters
// and typographic apostrophes map to plain ASCII, and anything else is dropped. A broken or
// invalid form is dropped without swallowing the valid byte that follows it, and a lead cut short
// by Esc or by another lead gives way to that byte.
TEST(KeyDecoder, Utf8CharactersOfTheCodePageCarryTheirByteAndOthersAreDropped) {
  using key::cp437_char;
  struct Case {
    const char* what;
    std::string bytes;
    Keys expected;
  } cases[] = {
      {"two-byte letters", "\xc3\xa8\xc3\xa7\xc3\xa2\xc3\xbc\xc3\x89", {cp437_char(138), cp437_char(135), cp437_char(131), cp437_char(129), cp437_char(144)}},
      {"three-byte characters of the code page", "\xe2\x95\x90\xe2\x82\xa7", {cp437_char(205), cp437_char(158)}},
      {"no-break space", "\xc2\xa0", {cp437_char(255)}},
      {"letters the code page lacks", "\xc5\x82\xc5\x93" "a", {key::ascii('a')}},
      {"Turkish letters as their Latin ones", "\xc5\x9f\xc4\x9f\xc4\xb1\xc4\xb0\xc5\x9e\xc4\x9e",
       {key::ascii('s'), key::ascii('g'), key::ascii('i'), key::ascii('I'), key::ascii('S'), key::ascii('G')}},
      {"typographic apostrophes", "\xe2\x80\x99\xe2\x80\x98", {key::ascii('\''), key::ascii('\'')}},
      {"capitals with an accent the code page lacks", "\xc3\x8a\xc3\x94\xc3\x80",
       {cp437_char(136), cp437_char(147), cp437_char(133)}},
      {"four-byte character", "\xf0\x9f\x98\x80" "a", {key::ascii('a')}},
      {"house sign (byte 127) is no key", "\xe2\x8c\x82" "a", {key::ascii('a')}},
      {"two-byte lead cut short", "\xc3" "a", {key::ascii('a')}},
      {"three-byte lead cut short after two", "\xe2\x95" "a\xc3\xa9", {key::ascii('a'), cp437_char(130)}},
      {"lead cut short by Esc", std::string("\xc3\x1b", 2), {key::kEsc}},
      {"lead cut short by another lead", "\xc3\xc3\xa9", {cp437_char(130)}},
      {"invalid bytes", "\xff\xfe\xf8" "a", {key::ascii('a')}},
      {"overlong form of a slash", "\xc0\xaf" "a", {key::ascii('a')}},
      {"surrogate half", "\xed\xa0\x80" "a", {key::ascii('a')}},
      {"beyond the last code point", "\xf4\x90\x80\x80" "a", {key::ascii('a')}},
  };
  for (const Case& c : cases) EXPECT_EQ(decode_all(c.bytes), c.expected) << c.what;
}

TEST(KeyDecoder, ATruncatedUtf8SequenceWaitsForItsNextByte) {
  KeyDecoder d;
  Keys out;
  d.feed("\xe2", 0, out);
  d.feed("\x95", 5, out);
  // -1 means no deadline: a UTF-8 lead waits for its continuation bytes for as long as it takes,
  // unlike a lone Esc.
  EXPECT_EQ(d.wait_ms(5), -1);
  // Even ten seconds later, idle emits nothing, and the third byte still completes the box-drawing
  // character.
  d.idle(10'000, out);
  EXPECT_TRUE(out.empty());
  d.feed("\x90", 10'000, out);
  EXPECT_EQ(out, (Keys{key::cp437_char(205)}));
}

TEST(KeyDecoder, LoneEscWaitsForTheTimeoutThenBecomesEsc) {
  KeyDecoder d;
  Keys out;
  d.feed("\x1b", 100, out);
  EXPECT_TRUE(out.empty());
  // wait_ms reports the milliseconds left until the Esc timeout, counted from the feed at 100: the
  // whole timeout at once, then 1 ms with one millisecond to go.
  EXPECT_EQ(d.wait_ms(100), static_cast<int>(KeyDecoder::kEscTimeoutMs));
  d.idle(100 + KeyDecoder::kEscTimeoutMs - 1, out);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(d.wait_ms(100 + KeyDecoder::kEscTimeoutMs - 1), 1);
  // Only at exactly 100 + kEscTimeoutMs does the pending Esc come out. After that nothing is
  // pending, so wait_ms is back to -1.
  d.idle(100 + KeyDecoder::kEscTimeoutMs, out);
  EXPECT_EQ(out, (Keys{key::kEsc}));
  EXPECT_EQ(d.wait_ms(500), -1);
}

TEST(KeyDecoder, AByteSoonAfterEscMakesAnAltKeyALateOneAnEscAndAKey) {
  KeyDecoder d;
  Keys out;
  d.feed("\x1b", 0, out);
  // The p arrives 20 ms after the Esc, inside the timeout, so the two bytes make one Alt key.
  d.feed("p", 20, out);
  EXPECT_EQ(out, (Keys{key::kAltP}));

  out.clear();
  d.feed("\x1b", 1000, out);
  // feed itself checks the time elapsed since the Esc, so a byte that arrives too late emits Esc
  // and then the plain key, even when idle never ran in between.
  d.feed("p", 1000 + KeyDecoder::kEscTimeoutMs + 30, out);  // nobody called idle() meanwhile
  EXPECT_EQ(out, (Keys{key::kEsc, key::ascii('p')}));

  out.clear();
  // A second Esc does not combine with the first into an Alt key; each comes out as Esc on its
  // own.
  d.feed("\x1b\x1b", 2000, out);  // Esc pressed twice
  d.idle(2000 + KeyDecoder::kEscTimeoutMs, out);
  EXPECT_EQ(out, (Keys{key::kEsc, key::kEsc}));
}

TEST(KeyDecoder, SequencesSplitAcrossReadsComeOutOnce) {
  struct Case {
    const char* what;
    std::vector<std::string> reads;
    Keys expected;
  } cases[] = {
      {"Shift-F1 in three reads", {"\x1b", "[1;", "2P"}, {key::kShiftF1}},
      {"SS3 arrow after ESC", {"\x1b", "OB"}, {key::kDown}},
      {"Linux console F2", {"\x1b[", "[", "B"}, {key::kF2}},
      {"UTF-8 in two reads", {"\xc3", "\xa9"}, {0x0082}},
      {"key then half a sequence", {"a\x1b[2", "1~"}, {key::ascii('a'), key::kF10}},
  };
  for (const Case& c : cases) {
    KeyDecoder d;
    Keys out;
    // Reads are 5 ms apart and idle is never called, so every key here must come out of feed
    // alone, once the bytes that complete it arrive.
    std::uint64_t t = 0;
    for (const std::string& r : c.reads) {
      d.feed(r, t, out);
      t += 5;
    }
    EXPECT_EQ(out, c.expected) << c.what;
  }
}

TEST(KeyDecoder, AnUnfinishedSequenceWaitsForItsFinalByteWithoutTimingOut) {
  KeyDecoder d;
  Keys out;
  d.feed("\x1b[1;2", 0, out);
  // A CSI that still lacks its final byte sets no deadline, and idle long after does not flush it.
  EXPECT_EQ(d.wait_ms(0), -1);
  d.idle(10'000, out);
  EXPECT_TRUE(out.empty());
  // The final byte arrives ten seconds later and still completes the pending sequence as Shift-F2.
  d.feed("Q", 10'000, out);
  EXPECT_EQ(out, (Keys{key::kShiftF2}));
}

TEST(KeyDecoder, BareCsiOrSs3IntroducerTimesOutAsAltKey) {
  Keys out;
  KeyDecoder d;
  d.feed("\x1bO", 0, out);
  d.idle(KeyDecoder::kEscTimeoutMs, out);
  // Esc O with nothing after it, once the timeout passes, is read as Alt with the letter O rather
  // than as a sequence.
  EXPECT_EQ(out, (Keys{key::alt('O')}));
}

}  // namespace
}  // namespace platform
