/*
 * Checks that a failure keeps its cause and its class name on the way from where it is raised to
 * where it is told. The tests raise or build failures directly, read them back through the base
 * class or as a kept value, and turn a failed allocation into a member of the family.
 */
#include "errors/exception.h"

#include <gtest/gtest.h>

#include <new>

#include "testing/printers.h"

namespace errors {
namespace {

TEST(InOutError, ASystemErrorKeepsItsCode) {
  using enum platform::ErrorCode;
  // Named codes, a number that Windows reports and the enumeration does not
  // name, and the largest number.
  for (const platform::ErrorCode code :
       {kFileNotFound, kDiskFull, platform::ErrorCode{38}, platform::ErrorCode{0xFFFFFFFF}}) {
    try {
      ThrowOnError(code);
      FAIL() << "no failure for " << code;
    } catch (const InOutError& e) {
      EXPECT_EQ(e.reason(), FailureReason::kSystemError);
      EXPECT_EQ(e.error_code(), code);
      EXPECT_EQ(e.ClassName(), u"EInOutError");
    }
  }
  // Success is the one code that raises nothing.
  EXPECT_NO_THROW(ThrowOnError(kSuccess));
}

TEST(InOutError, AProgramConditionKeepsItsReasonAndNoSystemCode) {
  for (const FailureReason reason :
       {FailureReason::kBookChanged, FailureReason::kEmptyText, FailureReason::kOutputIsInput,
        FailureReason::kNotDecodable, FailureReason::kNoStandardOutput,
        FailureReason::kOutputIsConsole}) {
    const InOutError error(reason);
    EXPECT_EQ(error.reason(), reason);
    // The code stays at success, so a caller has to look at the reason to tell such a failure from
    // a system error.
    EXPECT_EQ(error.error_code(), platform::ErrorCode::kSuccess) << reason;
    EXPECT_EQ(error.ClassName(), u"EInOutError");
  }
}

TEST(Exception, EveryFailureCarriesItsClassName) {
  OutOfMemory memory;
  // The name is asked through the base class, so the call has to find the override.
  const Exception& failure = memory;
  EXPECT_EQ(failure.ClassName(), u"EOutOfMemory");
}

TEST(Exception, ACaughtFailureIsKeptAsItsValue) {
  // The failure passed in is a temporary that ends with this statement; the kept value is a copy
  // and can still be read below.
  const CaughtFailure in_out = KeptFailure(InOutError(platform::ErrorCode::kDiskFull));
  ASSERT_TRUE(std::holds_alternative<InOutError>(in_out));
  EXPECT_EQ(std::get<InOutError>(in_out).error_code(), platform::ErrorCode::kDiskFull);
  EXPECT_TRUE(std::holds_alternative<OutOfMemory>(KeptFailure(OutOfMemory())));
}

TEST(Exception, AFailedAllocationComesOutAsOutOfMemory) {
  EXPECT_THROW(RaisingOutOfMemory([]() -> int { throw std::bad_alloc(); }), OutOfMemory);
  // Work that doesn't fail has its result passed through unchanged.
  EXPECT_EQ(RaisingOutOfMemory([] { return 7; }), 7);
}

}  // namespace
}  // namespace errors
