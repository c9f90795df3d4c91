// For tests: a fresh folder of their own in the temporary directory, removed
// with everything in it when the test ends, read-only files included.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/platform.h"

class TempFolderTest : public ::testing::Test {
 protected:
  TempFolderTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("st_") + info->test_suite_name() + "_" + info->name() + "_";
    for (char& c : name) {
      if (c == '/') c = '_';  // parameterised tests have "/" in their names
    }
    std::mt19937_64 random(std::random_device{}() ^
                           std::chrono::steady_clock::now().time_since_epoch().count());
    do {
      folder_ = std::filesystem::temp_directory_path() / (name + std::to_string(random() % 100000));
    } while (!std::filesystem::create_directory(folder_));
  }

  ~TempFolderTest() override {
    // A read-only file or folder would stay behind on Windows.
    std::error_code ignored;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    for (auto entry = std::filesystem::recursive_directory_iterator(folder_, ignored);
         entry != std::filesystem::recursive_directory_iterator(); entry.increment(ignored)) {
      if (entry->is_symlink(ignored)) continue;  // its target lies outside
      std::filesystem::permissions(entry->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(folder_, ignored);
  }

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path PathOf(std::string_view name) const { return folder_ / name; }
  // The name of a file in the folder as the program takes it.
  platform::Text NameOf(std::string_view name) const { return PathOf(name).u16string(); }

  // Writes `bytes` into the file and returns its name as the program takes it.
  platform::Text Write(std::string_view name, std::string_view bytes) const {
    std::ofstream(PathOf(name), std::ios::binary).write(bytes.data(), bytes.size());
    return NameOf(name);
  }
  std::string Read(std::string_view name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(std::string_view name) const { return std::filesystem::exists(PathOf(name)); }

 private:
  std::filesystem::path folder_;
};
