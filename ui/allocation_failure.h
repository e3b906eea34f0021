// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Allocation failures that reach the fatal report. The program's global
// operator new throws AllocationFailure, which names the bytes asked for; the
// delivery of clicks and ticks turns any std::bad_alloc into the report.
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
[[noreturn]] void ReportAllocationFailure(const std::bad_alloc& failure);

}  // namespace quorvix::ui
