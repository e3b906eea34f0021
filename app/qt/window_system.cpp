// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt/window_system.h"

#include <fontconfig/fontconfig.h>

#include <QGuiApplication>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/process/process_setup.h"
#include "text/report_line.h"

namespace quorvix::app {
namespace {

// Strings are copied into QStrings because QMessageLogContext only lends raw pointers, while a
// held message is replayed much later, when the report goes.
struct Held {
  QtMessageHandler previous = nullptr;
  struct Message {
    QtMsgType type;
    QString file, function, category, text;
    int line;
  };
  std::vector<Message> messages;
};
// The message handler is a plain function; what it holds lives here while a
// report is made.
Held* g_held = nullptr;

QString Variable(const char* name) { return qEnvironmentVariable(name); }

// Reads g_held without a check, so it may run only while a WindowSystemFailureReport lives.
std::vector<QString> HeldTexts() {
  std::vector<QString> texts;
  for (const Held::Message& message : g_held->messages) texts.push_back(message.text);
  return texts;
}

// std::_Exit runs no destructors and flushes no streams, hence the explicit fflush. The held
// messages are therefore never replayed on this path, and the line stands alone on standard error.
[[noreturn]] void EndWith(const QString& line) {
  std::fprintf(stderr, "quorvix: %s\n", line.toLocal8Bit().constData());
  std::fflush(stderr);
  std::_Exit(-1);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    // The context's pointers may be null; fromUtf8 turns null into an empty string, which the
    // destructor turns back into null.
    g_held->messages.push_back({type, QString::fromUtf8(context.file),
                                QString::fromUtf8(context.function),
                                QString::fromUtf8(context.category), text, context.line});
    return;
  }
  EndWith(WindowSystemFailureLine(HeldTexts(), text, Variable("QT_QPA_PLATFORM"),
                                  Variable("DISPLAY"), Variable("WAYLAND_DISPLAY")));
}

}  // namespace

// g_held must exist before the handler is installed, since HoldMessage dereferences it on the
// first message.
WindowSystemFailureReport::WindowSystemFailureReport() {
  g_held = new Held;
  g_held->previous = qInstallMessageHandler(&HoldMessage);
}

// The previous handler goes back first: were HoldMessage still installed, each replayed message
// would be appended to the very vector this loop walks.
WindowSystemFailureReport::~WindowSystemFailureReport() {
  qInstallMessageHandler(g_held->previous);
  for (const Held::Message& message : g_held->messages) {
    // These byte arrays must outlive the qt_message_output call, because the context stores only
    // their pointers.
    const QByteArray file = message.file.toUtf8();
    const QByteArray function = message.function.toUtf8();
    const QByteArray category = message.category.toUtf8();
    const QMessageLogContext context(file.isEmpty() ? nullptr : file.constData(), message.line,
                                     function.isEmpty() ? nullptr : function.constData(),
                                     category.isEmpty() ? nullptr : category.constData());
    qt_message_output(message.type, context, message.text);
  }
  delete g_held;
  g_held = nullptr;
}

// Needs the QGuiApplication to exist, as the platform plugin has added its screens by then.
// Returns only if there is at least one.
void WindowSystemFailureReport::RequireScreen() const {
  if (!QGuiApplication::screens().isEmpty()) return;
  EndWith(NoScreenLine(HeldTexts(), QGuiApplication::platformName()));
}

void WindowSystemFailureReport::End(const QString& line) const { EndWith(line); }

QString NoScreenLine(const std::vector<QString>& messages, const QString& platform) {
  // The plugin's own complaint about its device comes before its summary
  // ("Failed to initialize screen"); other messages may come before both.
  QString cause = QStringLiteral("it found none");
  // The outer loop runs over the words, so the more telling word wins over message order: with
  // "Failed to initialize screen" held before "Could not open framebuffer", the second is chosen.
  for (const char* word : {"framebuffer", "device", "screen"}) {
    const auto naming =
        std::find_if(messages.begin(), messages.end(), [word](const QString& message) {
          return message.contains(QLatin1String(word), Qt::CaseInsensitive);
        });
    if (naming == messages.end()) continue;
    cause = naming->section(QLatin1Char('\n'), 0, 0).trimmed();
    break;
  }
  return QStringLiteral(
             "the window system %1 has no screen to show the window on (%2); give it a device "
             "it can open, or unset QT_QPA_PLATFORM and run under a desktop session")
      .arg(platform, cause);
}

// Tests run from the most specific cause to the least: a missing plugin, the X display, Wayland,
// then the first line of the fatal text. It works on its arguments alone and reads no environment.
QString WindowSystemFailureLine(const std::vector<QString>& messages, const QString& fatal,
                                const QString& platform, const QString& display,
                                const QString& wayland_display) {
  const auto said = [&](const QString& part) {
    for (const QString& message : messages) {
      if (message.contains(part, Qt::CaseInsensitive)) return true;
    }
    return fatal.contains(part, Qt::CaseInsensitive);
  };
  static const QRegularExpression kMissingPlugin(
      QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
  for (const QString& message : messages) {
    const QRegularExpressionMatch missing = kMissingPlugin.match(message);
    if (!missing.hasMatch()) continue;
    // Multiline lets $ match at the end of the plugin line, and the lazy group leaves out the
    // closing dot: "Available platform plugins are: offscreen, xcb." captures "offscreen, xcb".
    static const QRegularExpression kAvailable(
        QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch available = kAvailable.match(fatal);
    return QStringLiteral(
               "no window system \"%1\" is installed (QT_QPA_PLATFORM): unset "
               "QT_QPA_PLATFORM or set it to one of %2")
        .arg(missing.captured(1),
             available.hasMatch() ? available.captured(1) : QStringLiteral("xcb, wayland"));
  }
  if (said(QStringLiteral("could not connect to display"))) {
    // Variable gives an empty string for an unset variable and for an empty one, so both end here.
    if (display.isEmpty()) {
      return QStringLiteral(
          "cannot open the display: DISPLAY is not set; set DISPLAY or run under a desktop "
          "session");
    }
    return QStringLiteral(
               "cannot open the display %1: no X server answers there; set DISPLAY to a "
               "running X server or run under a desktop session")
        .arg(display);
  }
  if (said(QStringLiteral("wl_display"))) {
    // The space belongs to the argument, so that an empty WAYLAND_DISPLAY leaves "compositor;"
    // with no gap before the semicolon.
    return QStringLiteral(
               "cannot connect to the Wayland compositor%1; set WAYLAND_DISPLAY to a running "
               "one, or run under a desktop session")
        .arg(wayland_display.isEmpty() ? QString() : QStringLiteral(" ") + wayland_display);
  }
  const QString cause = fatal.section(QLatin1Char('\n'), 0, 0).trimmed();
  // With QT_QPA_PLATFORM empty, advice to unset it would be pointless.
  if (platform.isEmpty()) {
    return QStringLiteral(
               "cannot start the window system of this desktop (%1); run under a desktop session")
        .arg(cause);
  }
  return QStringLiteral(
             "cannot start the window system %1 (%2); unset QT_QPA_PLATFORM and run under a "
             "desktop session")
      .arg(platform, cause);
}

// A thread Qt cannot start.
namespace {

QtMessageHandler g_previous = nullptr;

// Matches only the start of Qt's message text; everything else passes unchanged to the handler
// installed before.
void EndOnThreadFailure(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (!text.startsWith(QLatin1String("QThread::start: Thread creation error"))) {
    if (g_previous != nullptr) g_previous(type, context, text);
    return;
  }
  text::WriteReportLine(
      "cannot start a thread: too little address space (ulimit -v) or too many "
      "processes (ulimit -u); raise the limit");
  std::_Exit(-1);
}

}  // namespace

// Each report saves the handler it finds and puts it back, so reports that overlap must be
// destroyed in reverse order of construction.
ThreadFailureReport::ThreadFailureReport() {
  g_previous = qInstallMessageHandler(&EndOnThreadFailure);
}

ThreadFailureReport::~ThreadFailureReport() { qInstallMessageHandler(g_previous); }

// The font configuration.
namespace {

// FcInit loads the configuration once for the process; the font database
// calls it again and then finds it loaded.
extern "C" void* ReadFontConfiguration(void*) {
  FcInit();
  return nullptr;
}

}  // namespace

FontConfigurationReader::FontConfigurationReader() {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return;
  // The && skips thread creation when the stack size is refused; started_ then stays false and
  // Wait reads on its caller's thread.
  started_ = pthread_attr_setstacksize(&attributes, kThreadStackBytes) == 0 &&
             pthread_create(&reader_, &attributes, &ReadFontConfiguration, nullptr) == 0;
  pthread_attr_destroy(&attributes);
}

// Joins the thread if nobody has waited yet; without a thread, the reading itself happens here.
FontConfigurationReader::~FontConfigurationReader() { Wait(); }

// read_ makes repeated calls harmless, since joining a thread twice is undefined. The flags have
// no lock, so call it from one thread; the reader never touches them.
void FontConfigurationReader::Wait() {
  if (read_) return;
  if (started_) {
    pthread_join(reader_, nullptr);
  } else {
    ReadFontConfiguration(nullptr);
  }
  read_ = true;
}

}  // namespace quorvix::app
