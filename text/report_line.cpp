// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/report_line.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>

namespace quorvix::text {
namespace {

// Shared by all threads and never cleared, so a later report stays silent.
std::atomic_flag g_line_written;

}  // namespace

void WriteReportLine(std::string_view text) noexcept {
  if (g_line_written.test_and_set()) return;
  constexpr std::string_view kPrefix = "quorvix: ";
  std::array<char, 512> line{};
  // Room is kept for the 9-byte prefix and the line feed, so at most 512 - 9 - 1 = 502 bytes of
  // text are copied.
  const std::size_t length = std::min(text.size(), line.size() - kPrefix.size() - 1);
  char* end = std::copy(kPrefix.begin(), kPrefix.end(), line.begin());
  end = std::copy_n(text.begin(), length, end);
  *end++ = '\n';
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), end - line.data());
}

}  // namespace quorvix::text
