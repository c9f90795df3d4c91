/*
 * Creates a folder under a random name for a test, reads and writes files in it and removes it at
 * the end. File access goes through PathOf, and NameOf converts that same path to the program's
 * text, so both mean the same file. The constructor reports a failure to GoogleTest; the
 * destructor ignores errors.
 */
#include "testing/temp_folder.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "codec/utf8.h"

namespace test_support {

namespace fs = std::filesystem;

namespace {

// "st_" and the running test's suite and name, where there is a test.
std::string FolderPrefix() {
  std::string prefix = "st_";
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
    prefix += std::string(info->test_suite_name()) + "_" + info->name() + "_";
  }
  for (char& c : prefix) {
    if (c == '/') c = '_';  // parameterised tests have "/" in their names
  }
  return prefix;
}

}  // namespace

TempFolder::TempFolder() {
  const std::string prefix = FolderPrefix();
  // The clock is mixed in so that seeds still differ where random_device gives repeatable values.
  std::mt19937_64 random(std::random_device{}() ^
                         std::chrono::steady_clock::now().time_since_epoch().count());
  std::error_code error;
  const fs::path temp = fs::temp_directory_path(error);
  for (int attempt = 0; attempt < 100; ++attempt) {
    folder_ = temp / (prefix + std::to_string(random() % 1000000));
    // For a folder that exists already, create_directory returns false, so a name in use leads to
    // another attempt and a folder is never shared.
    if (fs::create_directory(folder_, error)) return;
  }
  ADD_FAILURE() << "no temporary folder in " << temp << ": " << error.message();
}

TempFolder::~TempFolder() {
  // A read-only file or folder would stay behind (on Windows), or keep what
  // it holds (a folder without write permission).
  std::error_code ignored;
  // The top folder comes first, because the walk below can list it only with sufficient
  // permissions.
  fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (auto entry = fs::recursive_directory_iterator(folder_, ignored);
       entry != fs::recursive_directory_iterator(); entry.increment(ignored)) {
    if (entry->is_symlink(ignored)) continue;  // its target may lie outside
    // The walk reaches a folder before its contents, so the permissions are granted before
    // increment opens it.
    fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(folder_, ignored);
}

fs::path TempFolder::PathOf(std::string_view name) const {
#if defined(_WIN32)
  std::u16string text;
  codec::DecodeUtf8KeepingBytes(name, text);
  return folder_ / fs::path(text);
#else
  return folder_ / fs::path(std::string(name));
#endif
}

platform::Text TempFolder::NameOf(std::string_view name) const {
  const fs::path path = PathOf(name);
  const auto& native = path.native();
#if defined(_WIN32)
  return platform::Text(native.begin(), native.end());
#else
  platform::Text text;
  codec::DecodeUtf8KeepingBytes(native, text);
  return text;
#endif
}

platform::Text TempFolder::Write(std::string_view name, std::string_view bytes) const {
  // The stream is a temporary and closes at the end of this statement, so the bytes are flushed
  // before the name is returned.
  std::ofstream(PathOf(name), std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return NameOf(name);
}

std::string TempFolder::Read(std::string_view name) const {
  std::ifstream in(PathOf(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool TempFolder::Exists(std::string_view name) const {
  std::error_code ignored;
  return fs::exists(PathOf(name), ignored);
}

}  // namespace test_support
