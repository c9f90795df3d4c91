// The run's settings on Windows: the error mode it finds is the one it
// leaves, whatever that mode is.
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
      EXPECT_EQ(ProcessErrorMode(), UINT{SEM_FAILCRITICALERRORS}) << old_mode;
      EXPECT_TRUE(CriticalErrorsFailSilently());
    }
    EXPECT_EQ(ProcessErrorMode(), old_mode);
    EXPECT_FALSE(CriticalErrorsFailSilently());
  }
  ::SetErrorMode(before);
}

}  // namespace
}  // namespace platform::win32
