// For the tests of platform/win32/: a fresh folder for one test, removed
// with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/platform.h"
#include "platform/win32/system.h"

namespace platform::win32 {

class ScratchFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              (std::string("st_win32_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // Read-only and hidden files would stay behind otherwise.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
      ::SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // The full name of `name` in the folder.
  Text Path(std::u16string_view name) const { return folder_.u16string() + u"\\" + Text(name); }

  // Writes a file of `bytes` into the folder and returns its full name.
  Text Write(std::u16string_view name, const std::string& bytes) const {
    const Text path = Path(name);
    std::ofstream(std::filesystem::path(path), std::ios::binary) << bytes;
    return path;
  }

  static const wchar_t* W(const Text& text) { return Wide(text.c_str()); }

  std::filesystem::path folder_;
};

}  // namespace platform::win32
