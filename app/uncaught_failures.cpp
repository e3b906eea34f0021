// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/uncaught_failures.h"

#include <cstdlib>
#include <exception>
#include <new>

#include "text/allocator.h"
#include "text/fatal.h"

namespace quorvix::app {
namespace {

// Installs a terminate handler that rethrows the uncaught exception to learn its type, reports a
// std::bad_alloc, and passes other causes to the handler saved here.
std::terminate_handler g_previous_terminate = nullptr;

[[noreturn]] void TerminateOnUncaught() noexcept {
  if (const std::exception_ptr uncaught = std::current_exception()) {
    try {
      std::rethrow_exception(uncaught);
    } catch (const std::bad_alloc& failure) {
      text::ReportAllocationFailure(failure);
    } catch (...) {
    }
  }
  if (g_previous_terminate != nullptr) g_previous_terminate();
  std::abort();
}

}  // namespace

void ReportUncaughtAllocationFailures() {
  text::ShowReportsOnThisThread();
  const std::terminate_handler previous = std::set_terminate(&TerminateOnUncaught);
  // A second call gets this same handler back as the previous one; saving it would make it call
  // itself without end.
  if (previous != &TerminateOnUncaught) g_previous_terminate = previous;
}

}  // namespace quorvix::app
