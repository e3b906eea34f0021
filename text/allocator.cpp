// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/allocator.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "text/fatal.h"

namespace quorvix::text {
void* AllocateBytes(std::size_t bytes) {
  if (void* memory = InstalledReporter().RawAllocate(bytes == 0 ? 1 : bytes)) return memory;
  ReportAllocationFailure(bytes);
}

void ReportAllocationFailure(std::optional<std::size_t> bytes) {
  std::string message(kAllocationFailed);
  if (bytes) {
    message.replace(message.find("%d"), 2, std::to_string(*bytes));
  } else {
    constexpr std::string_view kCount = " %d \xD7\xD6\xBD\xDA";  // " %d 字节"
    message.erase(message.find(kCount), kCount.size());
  }
  ReportRuntimeError(message, 0);
}

void ReleaseBytes(void* memory) noexcept { std::free(memory); }

}  // namespace quorvix::text
