// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The allocator behind every text and growing list: a failure to obtain memory
// is fatal and names the number of bytes asked for.
#pragma once

#include <cstddef>
#include <optional>

namespace quorvix::text {

// Returns memory for bytes bytes from the installed reporter (text/fatal.h),
// or reports "分配 %d 字节内存失败!" and does not return.
void* AllocateBytes(std::size_t bytes);
void ReleaseBytes(void* memory) noexcept;

// The fatal report of a failed allocation: "分配 %d 字节内存失败!" with the bytes
// asked for, or "分配内存失败!" when the size is not known. Does not return.
[[noreturn]] void ReportAllocationFailure(std::optional<std::size_t> bytes);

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
