// For the start-up benchmark: writes to the file named on the command line when the window
// first painted (QueryPerformanceCounter ticks) and the process's peak working set (bytes).
#pragma once

#include <windows.h>
// psapi.h needs windows.h first.
#include <psapi.h>

#include <cstdio>
#include <cstdlib>

namespace tessavel::bench {

inline void ReportFirstPaint() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof(memory);
  K32GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof(memory));
  if (__argc > 1) {
    if (FILE* out = _wfopen(__wargv[1], L"w")) {
      std::fprintf(out, "%lld %llu\n", static_cast<long long>(now.QuadPart),
                   static_cast<unsigned long long>(memory.PeakWorkingSetSize));
      std::fclose(out);
    }
  }
  PostQuitMessage(0);
}

}  // namespace tessavel::bench
