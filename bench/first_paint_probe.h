// Ends a program right after its window first paints, and prints when that was (CLOCK_MONOTONIC,
// in nanoseconds) and the process's peak resident memory (kB), for the start-up benchmark.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace tessavel::bench {

class FirstPaintProbe : public QObject {
 public:
  using QObject::QObject;

  static void Watch(QWidget& window) { window.installEventFilter(new FirstPaintProbe(&window)); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Report once the paint event has been handled and flushed to the screen.
      QTimer::singleShot(0, [] { Report(); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static void Report() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    long peak_kb = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
      for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) peak_kb = line.mid(6).trimmed().split(' ').first().toLong();
    }
    std::printf("first_paint_ns %lld peak_kb %ld\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, peak_kb);
    std::fflush(stdout);
    QCoreApplication::exit(0);
  }

  bool seen_ = false;
};

}  // namespace tessavel::bench
