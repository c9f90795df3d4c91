// The run's settings on Windows: the error mode they find is the one they
// leave, whatever that mode is, and however they nest.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/win32/system.h"

namespace platform::win32 {
namespace {

TEST(Win32RunSettingsTest, TheOldErrorModeComesBack) {
  const UINT before = ::GetErrorMode();
  for (const UINT old_mode : {UINT{0}, UINT{SEM_NOOPENFILEERRORBOX | SEM_NOGPFAULTERRORBOX}}) {
    ::SetErrorMode(old_mode);
    {
      const RunSettings settings;
      EXPECT_EQ(::GetErrorMode(), UINT{SEM_FAILCRITICALERRORS}) << old_mode;
      EXPECT_TRUE(CriticalErrorsFailSilently());
    }
    EXPECT_EQ(::GetErrorMode(), old_mode);
    EXPECT_FALSE(CriticalErrorsFailSilently());
  }
  ::SetErrorMode(before);
}

TEST(Win32RunSettingsTest, EachRestoresTheModeItFound) {
  const UINT before = ::GetErrorMode();
  UINT outer_mode = 0;
  {
    const RunSettings outer;
    outer_mode = ::GetErrorMode();
    {
      const RunSettings inner;
      EXPECT_TRUE(CriticalErrorsFailSilently());
    }
    EXPECT_EQ(::GetErrorMode(), outer_mode);
    EXPECT_TRUE(CriticalErrorsFailSilently());
  }
  EXPECT_EQ(::GetErrorMode(), before);
}

}  // namespace
}  // namespace platform::win32
