// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/allocator.h"

#include <cstdlib>
#include <string>

#include "text/fatal.h"

namespace quorvix::text {
namespace {

void* AllocateWithMalloc(std::size_t bytes) { return std::malloc(bytes); }

RawAllocate g_raw_allocate = AllocateWithMalloc;

}  // namespace

void* AllocateBytes(std::size_t bytes) {
  if (void* memory = g_raw_allocate(bytes == 0 ? 1 : bytes)) return memory;
  std::string message(kAllocationFailed);
  message.replace(message.find("%d"), 2, std::to_string(bytes));
  ReportRuntimeError(message, 0);
}

void ReleaseBytes(void* memory) noexcept { std::free(memory); }

void SetRawAllocate(RawAllocate allocate) noexcept {
  g_raw_allocate = allocate != nullptr ? allocate : AllocateWithMalloc;
}

}  // namespace quorvix::text
