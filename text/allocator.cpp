// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/allocator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "text/fatal.h"
#include "text/report_line.h"

namespace quorvix::text {
namespace {

// The box's text on one line, as UTF-8 for the terminal, built on the stack:
// memory has just run out.
void WriteLine(std::optional<std::size_t> bytes) noexcept {
  constexpr std::string_view kBefore = "运行时出错! 错误信息：分配";
  constexpr std::string_view kAfter = "内存失败!";
  // The longest line is 79 bytes: 38 before, 28 for a space, a 20-digit count and its unit, and 13
  // after, so no step checks for room.
  std::array<char, 128> text{};
  char* end = std::copy(kBefore.begin(), kBefore.end(), text.data());
  if (bytes) {
    constexpr std::string_view kBytes = " 字节";
    *end++ = ' ';
    end = std::to_chars(end, text.data() + text.size(), *bytes).ptr;
    end = std::copy(kBytes.begin(), kBytes.end(), end);
  }
  end = std::copy(kAfter.begin(), kAfter.end(), end);
  WriteReportLine(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

}  // namespace

const char* AllocationFailure::what() const noexcept { return "memory allocation failed"; }

void ReportAllocationFailure(const std::bad_alloc& failure) {
  // The pointer form of the cast gives nullptr for any other bad_alloc instead of throwing.
  const auto* sized = dynamic_cast<const AllocationFailure*>(&failure);
  const std::optional<std::size_t> bytes =
      sized != nullptr ? std::optional(sized->bytes()) : std::nullopt;
  // This comes before the message below is built, since that std::string may itself need memory.
  WriteLine(bytes);
  if (!OnReportThread()) std::_Exit(-1);
  std::string message(kAllocationFailed);
  if (bytes) {
    // With 4096 bytes, "分配 %d 字节内存失败!" becomes "分配 4096 字节内存失败!".
    message.replace(message.find("%d"), 2, std::to_string(*bytes));
  } else {
    constexpr std::string_view kCount = " %d \xD7\xD6\xBD\xDA";  // " %d 字节"
    // The space before the count goes too, which leaves "分配内存失败!".
    message.erase(message.find(kCount), kCount.size());
  }
  ReportRuntimeError(message, 0);
}

void* AllocateBytes(std::size_t bytes) {
  // malloc(0) may return nullptr, which would read as a failure here, so an empty request asks for
  // one byte.
  if (void* memory = InstalledReporter().RawAllocate(bytes == 0 ? 1 : bytes)) return memory;
  ReportAllocationFailure(AllocationFailure(bytes));
}

// Whatever an installed reporter's RawAllocate returns must therefore be memory that free accepts.
void ReleaseBytes(void* memory) noexcept { std::free(memory); }

}  // namespace quorvix::text
