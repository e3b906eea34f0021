// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Allocation failures that reach the fatal report. The program's global
// operator new throws AllocationFailure, which names the bytes asked for; the
// delivery of clicks and ticks, the application's event delivery and, for a
// failure that nothing catches, std::terminate turn any std::bad_alloc into
// the report.
#pragma once

#include <cstddef>
#include <new>

namespace quorvix::ui {

// A failed operator new, with the number of bytes it was asked for.
class AllocationFailure : public std::bad_alloc {
 public:
  explicit AllocationFailure(std::size_t bytes) noexcept : bytes_(bytes) {}
  std::size_t bytes() const noexcept { return bytes_; }
  const char* what() const noexcept override;

 private:
  std::size_t bytes_;
};

// The fatal report "分配 %d 字节内存失败!" for a failure: with the bytes asked
// for when it is an AllocationFailure, without them for any other bad_alloc
// (Qt's containers and the standard library's length checks say no size).
// First the report's line goes to standard error, with nothing allocated;
// then, on the thread that shows reports, the error box. On any other thread,
// where no box can be shown, the program ends with -1 after the line.
[[noreturn]] void ReportAllocationFailure(const std::bad_alloc& failure);

// Makes the calling thread the one that shows reports (until then every
// thread may), and makes std::terminate turn an uncaught std::bad_alloc, or
// one that meets a noexcept function, into ReportAllocationFailure. Any other
// cause of std::terminate goes on to the handler that was installed before.
void ReportUncaughtAllocationFailures();

}  // namespace quorvix::ui
