// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's record as the modes keep it: read when a mode starts, one
// table added after each tense. A record that cannot be kept (damaged,
// read-only, not a file, the lock refused) is told once and the mode goes on
// without recording.
#pragma once

#include <optional>
#include <string_view>

#include "record/karne.h"

namespace modes {

class karnekaydi {
 public:
  // Reads the record; tells the learner when it cannot be kept.
  karnekaydi();
  // Records one table of verb `fiil` (its title) in tense t.
  void kaydet(std::string_view fiil, int t, bool ilktedogru);
  // The day of the last table, recorded or not; none before the first.
  std::optional<int> songun() const { return songun_; }

 private:
  bool acik_ = true;
  std::optional<int> songun_;
};

// Reads the record; when it cannot be read, tells why (two lines and the key
// prompt on rows 15 and 16 of the work area, erased afterwards) and returns
// false.
bool karneoku(record::karne& k);

}  // namespace modes
