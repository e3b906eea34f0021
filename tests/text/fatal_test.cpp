// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/fatal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/allocator.h"
#include "text/text.h"

namespace quorvix::text {
namespace {

// Checks the wording of the runtime error report and the way a failed allocation leads to it.
// Expected texts are put together from GBK pieces spelled as byte escapes and compared with what
// RuntimeErrorMessage builds. For allocations, a reporter that refuses large requests is installed
// first; the child process must then exit with code 255 and print the report naming the byte
// count.
constexpr std::string_view kHead =
    "\xD4\xCB\xD0\xD0\xCA\xB1\xB3\xF6\xB4\xED!\r\n\r\n";  // 运行时出错!
constexpr std::string_view kCodeLabel = "\xB4\xED\xCE\xF3\xB4\xFA\xC2\xEB\xA3\xBA";  // 错误代码：
constexpr std::string_view kInfoLabel = "\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2\xA3\xBA";  // 错误信息：

// A code of 0 and an empty message each leave out their line. The -3 row shows that a negative
// code is still printed.
TEST(RuntimeErrorMessageTest, CodeAndMessageLinesAppearWhenGiven) {
  struct Case {
    const char* name;
    std::string_view message;
    int32_t code;
    std::string full;
  };
  const Case cases[] = {
      {"NeitherCodeNorMessage", "", 0, std::string(kHead)},
      {"MessageOnly", kCannotTakeRemainderOfZero, 0,
       std::string(kHead) + std::string(kInfoLabel) + std::string(kCannotTakeRemainderOfZero) +
           "\r\n"},
      {"CodeOnly", "", 7, std::string(kHead) + std::string(kCodeLabel) + "7\r\n\r\n"},
      {"NegativeCodeAndMessage", "x", -3,
       std::string(kHead) + std::string(kCodeLabel) + "-3\r\n\r\n" + std::string(kInfoLabel) +
           "x\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RuntimeErrorMessage(c.message, c.code), c.full);
  }
}

// Fails every request above a megabyte, as an exhausted heap would.
// Memory for small requests only; a report goes to standard error.
class FailingLargeRequests final : public Reporter {
 public:
  void* RawAllocate(std::size_t bytes) override {
    // The limit itself still succeeds: 1048576 bytes go to malloc, 1048577 give nullptr.
    return bytes > (std::size_t{1} << 20) ? nullptr : std::malloc(bytes);
  }
};
FailingLargeRequests g_failing_large_requests;

std::string AllocationFailure(std::size_t bytes) {
  std::string message(kAllocationFailed);
  // The count replaces the two characters of "%d", so kAllocationFailed must contain them;
  // otherwise replace throws. Code 0 keeps the code line out.
  return RuntimeErrorMessage(message.replace(message.find("%d"), 2, std::to_string(bytes)), 0);
}

TEST(AllocationDeathTest, FailureNamesTheBytesAskedFor) {
  // The statement runs in a child process, so the reporter installed there does not carry over to
  // later tests.
  EXPECT_EXIT(
      {
        InstallReporter(&g_failing_large_requests);
        Allocator<char>().allocate(12345678);
      },
      ::testing::ExitedWithCode(255), ::testing::HasSubstr(AllocationFailure(12345678)));
  // A text asks for its length and the terminator.
  EXPECT_EXIT(
      {
        InstallReporter(&g_failing_large_requests);
        const Text text(3000000, '7');
        std::abort();  // not reached when the allocation fails
      },
      ::testing::ExitedWithCode(255), ::testing::HasSubstr(AllocationFailure(3000001)));
}

TEST(AllocationTest, SmallRequestsSucceedUnderTheSeam) {
  InstallReporter(&g_failing_large_requests);
  const Text joined = JoinTexts({Text(1000, 'a'), "b"});
  InstallReporter(nullptr);
  EXPECT_EQ(joined.size(), 1001u);
  EXPECT_EQ(joined.back(), 'b');
}

}  // namespace
}  // namespace quorvix::text
