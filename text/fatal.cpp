// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/fatal.h"

#include <cstdio>
#include <cstdlib>

namespace quorvix::text {
namespace {

constexpr std::string_view kRuntimeError = "\xD4\xCB\xD0\xD0\xCA\xB1\xB3\xF6\xB4\xED!";  // 运行时出错!
constexpr std::string_view kErrorCode = "\xB4\xED\xCE\xF3\xB4\xFA\xC2\xEB\xA3\xBA";     // 错误代码：
constexpr std::string_view kErrorInfo = "\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2\xA3\xBA";     // 错误信息：

[[noreturn]] void ReportToStandardError(const std::string& full_message) {
  std::fwrite(full_message.data(), 1, full_message.size(), stderr);
  std::fflush(stderr);
  std::_Exit(-1);
}

Reporter g_reporter = nullptr;

}  // namespace

std::string RuntimeErrorMessage(std::string_view message, int32_t code) {
  std::string full(kRuntimeError);
  full += "\r\n\r\n";
  if (code != 0) {
    full += kErrorCode;
    full += std::to_string(code);
    full += "\r\n\r\n";
  }
  if (!message.empty()) {
    full += kErrorInfo;
    full += message;
    full += "\r\n";
  }
  return full;
}

void SetReporter(Reporter reporter) noexcept { g_reporter = reporter; }

void ReportRuntimeError(std::string_view message, int32_t code) {
  const std::string full = RuntimeErrorMessage(message, code);
  if (g_reporter == nullptr) ReportToStandardError(full);
  g_reporter(full);
  std::_Exit(-1);  // a reporter that returns has shown the message; the program ends all the same
}

}  // namespace quorvix::text
