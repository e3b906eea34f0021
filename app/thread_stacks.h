// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The stacks of the threads that Qt and its libraries start.
#pragma once

#include <cstddef>

namespace quorvix::app {

// The stack of every thread started without a size of its own: Qt's thread
// pools (which painting uses for large fills), the X event reader, D-Bus.
// Without this each would reserve as much address space as the stack limit
// (8 MiB by default), and under an address-space limit (ulimit -v) a pool
// thread could not be made: painting would wait for it for ever. These
// threads touch less than 32 KiB of stack.
inline constexpr std::size_t kThreadStackBytes = std::size_t{1} << 20;

// Makes kThreadStackBytes the stack of threads started from now on without
// a size of their own. Call before any thread starts.
void BoundThreadStacks() noexcept;

}  // namespace quorvix::app
