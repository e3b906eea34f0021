// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fatal error report. The text library declares it; the program's start-up
// installs the reporter that shows it. Until then the message goes to standard
// error and the program ends with exit code -1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvix::text {

// "运行时出错!" CR LF CR LF, then "错误代码：" code CR LF CR LF when code is
// not 0, then "错误信息：" message CR LF when message is not empty. GBK bytes.
std::string RuntimeErrorMessage(std::string_view message, int32_t code);

// What a fatal error and the memory of texts go through, one object for the
// whole program. This base is the program before it has a window: memory from
// malloc, and a report on standard error.
class Reporter {
 public:
  virtual ~Reporter() = default;
  // Memory for bytes bytes, or nullptr when there is none.
  virtual void* RawAllocate(std::size_t bytes);
  // Shows the full message built by RuntimeErrorMessage and ends the program
  // with exit code -1; it does not return.
  virtual void Report(const std::string& full_message);
};

// Installs the reporter for the whole program; nullptr restores the base one.
// The caller keeps ownership and installs nullptr before the reporter goes.
void InstallReporter(Reporter* reporter) noexcept;
Reporter& InstalledReporter() noexcept;

// Makes the calling thread the one that shows reports; until then every
// thread may. A failed allocation on any other thread ends the program after
// its line (text/allocator.h), since no box can be shown from there.
void ShowReportsOnThisThread() noexcept;
bool OnReportThread() noexcept;

[[noreturn]] void ReportRuntimeError(std::string_view message, int32_t code);

// GBK bytes of the fixed messages.
inline constexpr std::string_view kCannotTakeRemainderOfZero =
    "\xB2\xBB\xC4\xDC\xC7\xF3\xD3\xE0\xCA\xFD\xD3\xDA\xC1\xE3";  // 不能求余数于零
inline constexpr std::string_view kAllocationFailed =
    "\xB7\xD6\xC5\xE4 %d \xD7\xD6\xBD\xDA\xC4\xDA\xB4\xE6\xCA\xA7\xB0\xDC!";  // 分配 %d
                                                                              // 字节内存失败!
inline constexpr std::string_view kCannotLoadStartWindow =
    "\xD4\xD8\xC8\xEB\xC6\xF4\xB6\xAF\xB4\xB0\xBF\xDA\xCA\xA7\xB0\xDC";  // 载入启动窗口失败

}  // namespace quorvix::text
