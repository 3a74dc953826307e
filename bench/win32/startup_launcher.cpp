// Starts two first-paint probes in turn, many times, and compares their start-up time (from
// just before CreateProcess to the first painted window) and peak working set, as medians.
// Usage: startup_launcher.exe RUNS PROBE_A.exe PROBE_B.exe
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Sample {
  double milliseconds;
  double peak_kb;
};

// Gives one run's figures in `sample`. False when the probe does not start, leaves no report of
// two numbers, or has to be ended at the time limit.
bool RunOnce(const std::wstring& probe, Sample& sample) {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  const std::wstring report = std::wstring(folder) + L"first-paint.txt";
  // A report left by an earlier run would otherwise be read as this one's if the probe wrote none.
  DeleteFileW(report.c_str());
  // The quotes keep a path with blanks as one argument. The string is not const because
  // CreateProcessW may write into its command line.
  std::wstring command = L"\"" + probe + L"\" \"" + report + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  LARGE_INTEGER start, frequency;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return false;
  const bool ended = WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  FILE* in = _wfopen(report.c_str(), L"r");
  if (!in) return false;
  long long painted = 0;
  unsigned long long peak = 0;
  const bool read = std::fscanf(in, "%lld %llu", &painted, &peak) == 2;
  std::fclose(in);
  // The performance counter is shared by all processes, so the probe's ticks can be set against
  // the start taken here: 2,500,000 ticks at 10,000,000 a second are 250 ms.
  sample = {static_cast<double>(painted - start.QuadPart) * 1000.0 /
                static_cast<double>(frequency.QuadPart),
            static_cast<double>(peak) / 1024.0};
  return read && ended;
}

// Sorts its own copy, so the caller's runs keep their order. An even count takes the mean of the
// middle two: 4, 1, 3, 2 gives 2.5.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) return 2;
  const int runs = _wtoi(argv[1]);
  const std::wstring probes[2] = {argv[2], argv[3]};
  std::vector<double> times[2], peaks[2];
  Sample sample{};
  for (const auto& probe : probes) RunOnce(probe, sample);  // warm-up
  for (int run = 0; run < runs; ++run) {
    // The probes take turns within each run, so a slow change in the machine's load falls on both.
    for (int p = 0; p < 2; ++p) {
      if (!RunOnce(probes[p], sample)) {
        std::wprintf(L"probe %ls did not report\n", probes[p].c_str());
        return 1;
      }
      times[p].push_back(sample.milliseconds);
      peaks[p].push_back(sample.peak_kb);
    }
  }
  std::wprintf(L"%-32ls %6ls %16ls %16ls\n", L"program", L"runs", L"first paint ms",
               L"peak memory kB");
  for (int p = 0; p < 2; ++p) {
    // With no folder in the path, npos + 1 wraps to 0 and the whole text is the name.
    const std::wstring name = probes[p].substr(probes[p].find_last_of(L"\\/") + 1);
    std::wprintf(L"%-32ls %6d %16.1f %16.0f\n", name.c_str(), runs, Median(times[p]),
                 Median(peaks[p]));
  }
  // The first probe over the second: 0.500 means that the first needs half as much.
  std::wprintf(L"ratio: start-up %.3f, peak memory %.3f\n", Median(times[0]) / Median(times[1]),
               Median(peaks[0]) / Median(peaks[1]));
  return 0;
}
