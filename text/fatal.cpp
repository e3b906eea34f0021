// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/fatal.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace quorvix::text {
namespace {

constexpr std::string_view kRuntimeError =
    "\xD4\xCB\xD0\xD0\xCA\xB1\xB3\xF6\xB4\xED!";  // 运行时出错!
constexpr std::string_view kErrorCode = "\xB4\xED\xCE\xF3\xB4\xFA\xC2\xEB\xA3\xBA";  // 错误代码：
constexpr std::string_view kErrorInfo = "\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2\xA3\xBA";  // 错误信息：

Reporter g_base_reporter;
Reporter* g_reporter = &g_base_reporter;
// The thread that shows reports; none (every thread may) until one is named.
std::atomic<std::thread::id> g_report_thread;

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

void* Reporter::RawAllocate(std::size_t bytes) { return std::malloc(bytes); }

void Reporter::Report(const std::string& full_message) {
  std::fwrite(full_message.data(), 1, full_message.size(), stderr);
  std::fflush(stderr);
  std::_Exit(-1);
}

void InstallReporter(Reporter* reporter) noexcept {
  g_reporter = reporter != nullptr ? reporter : &g_base_reporter;
}

Reporter& InstalledReporter() noexcept { return *g_reporter; }

void ShowReportsOnThisThread() noexcept { g_report_thread = std::this_thread::get_id(); }

bool OnReportThread() noexcept {
  const std::thread::id report_thread = g_report_thread.load();
  return report_thread == std::thread::id() || report_thread == std::this_thread::get_id();
}

void ReportRuntimeError(std::string_view message, int32_t code) {
  g_reporter->Report(RuntimeErrorMessage(message, code));
  std::_Exit(-1);  // a reporter that returns has shown the message; the program ends all the same
}

}  // namespace quorvix::text
