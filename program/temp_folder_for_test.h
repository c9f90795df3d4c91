// A fresh folder for one test, removed with everything in it afterwards,
// with helpers to write and read the files in it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/platform.h"

class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              (std::string("st_program_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::filesystem::path PathOf(std::string_view name) const { return folder_ / name; }
  // The name of a file in the folder as the program takes it.
  platform::Text NameOf(std::string_view name) const {
    const std::string narrow = PathOf(name).string();  // test folders are ASCII
    return platform::Text(narrow.begin(), narrow.end());
  }
  platform::Text Write(std::string_view name, std::string_view bytes) const {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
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
