// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/allocation_failure.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string_view>
#include <thread>

#include "text/allocator.h"
#include "ui/report_line.h"

namespace quorvix::ui {
namespace {

// The thread that shows reports; none (every thread may) until one is named.
std::atomic<std::thread::id> g_report_thread;
std::terminate_handler g_previous_terminate = nullptr;

// The box's text on one line, built on the stack.
void WriteLine(std::optional<std::size_t> bytes) noexcept {
  constexpr std::string_view kBefore = "运行时出错! 错误信息：分配";
  constexpr std::string_view kAfter = "内存失败!";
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

[[noreturn]] void TerminateOnUncaught() noexcept {
  if (const std::exception_ptr uncaught = std::current_exception()) {
    try {
      std::rethrow_exception(uncaught);
    } catch (const std::bad_alloc& failure) {
      ReportAllocationFailure(failure);
    } catch (...) {
    }
  }
  if (g_previous_terminate != nullptr) g_previous_terminate();
  std::abort();
}

}  // namespace

const char* AllocationFailure::what() const noexcept { return "memory allocation failed"; }

void ReportAllocationFailure(const std::bad_alloc& failure) {
  const auto* sized = dynamic_cast<const AllocationFailure*>(&failure);
  const std::optional<std::size_t> bytes =
      sized != nullptr ? std::optional(sized->bytes()) : std::nullopt;
  WriteLine(bytes);
  const std::thread::id report_thread = g_report_thread.load();
  if (report_thread != std::thread::id() && report_thread != std::this_thread::get_id()) {
    std::_Exit(-1);
  }
  text::ReportAllocationFailure(bytes);
}

void ReportUncaughtAllocationFailures() {
  g_report_thread = std::this_thread::get_id();
  const std::terminate_handler previous = std::set_terminate(&TerminateOnUncaught);
  if (previous != &TerminateOnUncaught) g_previous_terminate = previous;
}

}  // namespace quorvix::ui

// The program's global operator new and delete: the standard behaviour (the
// new handler is asked until it gives up), with malloc and free underneath,
// except that a failure throws an AllocationFailure that keeps the size. The
// non-throwing forms and every delete are replaced too, so that memory from
// these forms is never handed to another allocator's delete. The aligned forms
// stay the library's, in pairs of their own.
namespace {

void* Allocate(std::size_t bytes) {
  for (;;) {
    if (void* memory = std::malloc(bytes == 0 ? 1 : bytes)) return memory;
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw quorvix::ui::AllocationFailure(bytes);
    handler();
  }
}

void* AllocateOrNull(std::size_t bytes) noexcept {
  try {
    return Allocate(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void* operator new(std::size_t bytes) { return Allocate(bytes); }
void* operator new[](std::size_t bytes) { return Allocate(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  return AllocateOrNull(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  return AllocateOrNull(bytes);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
