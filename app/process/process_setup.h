// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What start-up sets in the process before Qt starts: the standard
// descriptors, the floating-point environment, the threads' stacks, one heap
// and the session bus. Each is called once, before any thread starts; no Qt.
#pragma once

#include <cstddef>

namespace quorvix::app {

// The stack of every thread but the main one, whatever the stack limit:
// Qt's threads touch less than 32 KiB of theirs (docs/behaviour.md).
inline constexpr std::size_t kThreadStackBytes = std::size_t{1} << 20;

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null (0 for
// reading, 1 and 2 for writing), so that no connection opened later lands on
// one of them. Call first, before anything opens a descriptor.
void OpenClosedStandardDescriptors() noexcept;

// Round to nearest; no floating-point exception traps (a division by zero
// gives an infinity, an invalid operation a NaN).
void SetFloatingPointEnvironment() noexcept;

// One heap arena for every thread: the few threads beside the main one
// (Qt's helpers, the font configuration reader) rarely allocate.
void UseOneHeap() noexcept;

// Makes kThreadStackBytes the stack of threads started without a size of
// their own: under an address-space limit a stack the size of the stack
// limit (8 MiB) would leave no room for Qt's pool threads.
void BoundThreadStacks() noexcept;

// With no session bus in the environment (DBUS_SESSION_BUS_ADDRESS unset or
// empty, and no bus socket in XDG_RUNTIME_DIR), sets an address that connects
// nowhere, so that the D-Bus library starts no dbus-launch of its own.
void KeepSessionBusFromAutolaunching();

}  // namespace quorvix::app
