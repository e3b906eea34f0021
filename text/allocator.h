// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The allocator behind every text and growing list, and what a failed
// allocation becomes: the fatal report, naming the bytes asked for where they
// are known.
#pragma once

#include <cstddef>
#include <new>

namespace quorvix::text {

// A failed allocation of a known number of bytes. The program's operator new
// throws it, so that the report can name the size.
class AllocationFailure : public std::bad_alloc {
 public:
  explicit AllocationFailure(std::size_t bytes) noexcept : bytes_(bytes) {}
  std::size_t bytes() const noexcept { return bytes_; }
  const char* what() const noexcept override;

 private:
  std::size_t bytes_;
};

// The fatal report of a failed allocation: "分配 %d 字节内存失败!" with the
// bytes of an AllocationFailure, or "分配内存失败!" for any other bad_alloc
// (Qt's containers and the standard library's length checks say no size).
// First the report's line goes to standard error, with nothing allocated;
// then, on the thread that shows reports (text/fatal.h), the installed
// reporter's report. On any other thread, where no box can be shown, the
// program ends with -1 after the line. Does not return.
[[noreturn]] void ReportAllocationFailure(const std::bad_alloc& failure);

// Returns memory for bytes bytes from the installed reporter (text/fatal.h),
// or reports the failure and does not return.
void* AllocateBytes(std::size_t bytes);
void ReleaseBytes(void* memory) noexcept;

template <class T>
struct Allocator {
  using value_type = T;
  Allocator() noexcept = default;
  template <class U>
  Allocator(const Allocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateBytes(n * sizeof(T))); }
  void deallocate(T* p, std::size_t) noexcept { ReleaseBytes(p); }
  template <class U>
  bool operator==(const Allocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace quorvix::text
