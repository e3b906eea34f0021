// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fatal report's line on standard error, which is written whether or not
// the error box can be shown.
#pragma once

#include <string_view>

namespace quorvix::text {

// Writes "quorvix: ", text (UTF-8, the box's text on one line) and a line
// feed to standard error in one write, with nothing allocated, so that it can
// be called when memory has run out and from any thread. Only the first call
// of the process writes: a report has one line. A text that does not fit 512
// bytes is cut.
void WriteReportLine(std::string_view text) noexcept;

}  // namespace quorvix::text
