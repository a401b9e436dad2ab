// SPDX-License-Identifier: GPL-3.0-or-later
// conjugue's output: one buffer that grows as needed and is written in large
// blocks, and the TSV lines of a verb formatted straight into it, code page
// 437 turned into UTF-8 by table, without an allocation per form.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cp437.h"
#include "engine/fiil.h"

namespace conjugue {

class cikis {
 public:
  // Writes to the open file `fd` (standard output by default).
  explicit cikis(int fd = 1);
  cikis(const cikis&) = delete;
  cikis& operator=(const cikis&) = delete;
  ~cikis() { bosalt(); }

  // A place for `k` more bytes; hand the end of what was written to ilerle.
  char* yer(std::size_t k) {
    if (n_ + k > kEsik) bosalt();
    if (n_ + k > tampon_.size()) tampon_.resize(n_ + k);
    return tampon_.data() + n_;
  }
  void ilerle(const char* son) { n_ = static_cast<std::size_t>(son - tampon_.data()); }

  void yaz(std::string_view s);
  void yaz(char c) { yaz(std::string_view(&c, 1)); }
  // Code page 437 text as UTF-8.
  void yaz437(std::string_view metin) {
    ilerle(cp437::write_utf8(yer(metin.size() * cp437::kMaxUtf8 + cp437::kUtf8Slack), metin));
  }

  // Writes out what is buffered; a write error is told once on standard
  // error and kept.
  void bosalt();
  bool hatali() const { return hata_; }

 private:
  static constexpr std::size_t kEsik = std::size_t{1} << 18;

  int fd_;
  std::vector<char> tampon_;
  std::size_t n_ = 0;
  bool hata_ = false;
};

// Every form of the prepared verb `f`, tense 1 to 12 in menu order, as lines
// "satir<TAB>tense<TAB>row<TAB>form"; `satir` is the verb as it was read.
// With `degiskenler`, each line goes on with <TAB> and every other form
// French accepts for that row.
void tsvformlari(std::string_view satir, const engine::hazirfiil& f, bool degiskenler, cikis& out);
// The same lines, each ending with one more column that `ek` makes from the
// line's form (code page 437 in, UTF-8 out): for a column that takes far
// longer to make than the table, such as its pronunciation.
void tsvformlari(std::string_view satir, const engine::hazirfiil& f, bool degiskenler, cikis& out,
                 const std::function<std::string(std::string_view)>& ek);

}  // namespace conjugue
