// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Standard input, output and error of a program started with them closed.
#pragma once

namespace quorvix::app {

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null (0 for
// reading, 1 and 2 for writing). A connection opened later (the display's
// socket, the session bus) takes the lowest free descriptor, and would
// otherwise land on one of these, where log lines and reports would be
// written into it. Call first, before anything opens a descriptor.
void OpenClosedStandardDescriptors() noexcept;

}  // namespace quorvix::app
