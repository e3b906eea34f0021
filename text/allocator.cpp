// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/allocator.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "text/fatal.h"

namespace quorvix::text {

const char* AllocationFailure::what() const noexcept { return "memory allocation failed"; }

void ReportAllocationFailure(const std::bad_alloc& failure) {
  std::string message(kAllocationFailed);
  if (const auto* sized = dynamic_cast<const AllocationFailure*>(&failure)) {
    message.replace(message.find("%d"), 2, std::to_string(sized->bytes()));
  } else {
    constexpr std::string_view kCount = " %d \xD7\xD6\xBD\xDA";  // " %d 字节"
    message.erase(message.find(kCount), kCount.size());
  }
  ReportRuntimeError(message, 0);
}

void* AllocateBytes(std::size_t bytes) {
  if (void* memory = InstalledReporter().RawAllocate(bytes == 0 ? 1 : bytes)) return memory;
  ReportAllocationFailure(AllocationFailure(bytes));
}

void ReleaseBytes(void* memory) noexcept { std::free(memory); }

}  // namespace quorvix::text
