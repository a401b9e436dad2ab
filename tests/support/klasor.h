// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh, empty working folder for one test: the program reads and writes
// its files (cekim.dat, champs.dat) in the current directory, so the test
// moves into a folder of its own and back out, removing it afterwards.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace testsupport {

class calismaklasoru {
 public:
  calismaklasoru() : eski_(std::filesystem::current_path()) {
    std::string sablon = (std::filesystem::temp_directory_path() / "conj-test-XXXXXX").string();
    if (::mkdtemp(sablon.data()) == nullptr) throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
    yol_ = sablon;
    std::filesystem::current_path(yol_);
  }
  ~calismaklasoru() {
    std::error_code e;
    std::filesystem::current_path(eski_, e);
    std::filesystem::remove_all(yol_, e);
  }
  calismaklasoru(const calismaklasoru&) = delete;
  calismaklasoru& operator=(const calismaklasoru&) = delete;

  const std::filesystem::path& yol() const { return yol_; }

 private:
  std::filesystem::path eski_;
  std::filesystem::path yol_;
};

// A file's bytes (empty when it does not exist) / a file written from bytes.
inline std::vector<std::uint8_t> baytlar(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
inline void dosyayaz(const std::filesystem::path& p, const std::vector<std::uint8_t>& b) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

}  // namespace testsupport
