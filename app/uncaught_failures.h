// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A failed allocation that nothing catches still ends in the fatal report.
#pragma once

namespace quorvix::app {

// Makes the calling thread the one that shows reports, and makes
// std::terminate turn an uncaught std::bad_alloc, or one that meets a
// noexcept function, into text::ReportAllocationFailure. Any other cause of
// std::terminate goes on to the handler that was installed before.
void ReportUncaughtAllocationFailures();

}  // namespace quorvix::app
