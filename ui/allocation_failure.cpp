// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/allocation_failure.h"

#include <cstdlib>
#include <optional>

#include "text/allocator.h"

namespace quorvix::ui {

const char* AllocationFailure::what() const noexcept { return "memory allocation failed"; }

void ReportAllocationFailure(const std::bad_alloc& failure) {
  const auto* sized = dynamic_cast<const AllocationFailure*>(&failure);
  text::ReportAllocationFailure(sized != nullptr ? std::optional(sized->bytes()) : std::nullopt);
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
