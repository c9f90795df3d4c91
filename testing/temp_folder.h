// For tests: a fresh folder of their own in the temporary directory, removed
// with everything in it when it ends, read-only files and folders included.
// The one temporary-folder helper of every test, in both builds.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace test_support {

class TempFolder {
 public:
  // The folder is named after the running test, where there is one.
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }

  // The path of `name` in the folder. `name` may name a file in a subfolder
  // ("sub/in.brl"); it is bytes on POSIX, where any byte but NUL may stand in
  // a name, and UTF-8 on Windows.
  std::filesystem::path PathOf(std::string_view name) const;
  // The same path as the program's text takes it: on POSIX a byte that is not
  // UTF-8 is kept as U+DC80..U+DCFF, as the program keeps it.
  platform::Text NameOf(std::string_view name) const;

  // Writes `bytes` into the file and returns its name as the program takes it.
  platform::Text Write(std::string_view name, std::string_view bytes) const;
  // The bytes the file holds; empty when it cannot be read.
  std::string Read(std::string_view name) const;
  bool Exists(std::string_view name) const;

 private:
  std::filesystem::path folder_;
};

// A test with a TempFolder of its own.
class TempFolderTest : public ::testing::Test, public TempFolder {};

}  // namespace test_support
