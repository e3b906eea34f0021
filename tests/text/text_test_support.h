// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers shared by the tests of the text library.
#pragma once

#include "tests/support/texts.h"

namespace quorvix::text::testing {

using ::quorvix::testing::Plain;
using ::quorvix::testing::Quoted;

}  // namespace quorvix::text::testing
