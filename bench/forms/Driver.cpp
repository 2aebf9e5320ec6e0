// Runs the form program and the bare Qt program in turn, several rounds,
// and prints the ratio of their median wall times and each one's peak
// memory. It never fails: the numbers are for reading.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace {

struct Sample {
  double seconds = 0;
  long peakKiB = 0;
};

bool RunOnce(const char* program, Sample& sample) {
  char* argv[] = {const_cast<char*>(program), nullptr};
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  sample.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  sample.peakKiB = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
  std::vector<double> form, qt;
  long formPeak = 0, qtPeak = 0;
  for (int i = 0; i < rounds; ++i) {
    Sample a, b;
    if (!RunOnce(FORM_PROGRAM, a) || !RunOnce(QT_PROGRAM, b)) {
      std::puts("bench_forms: a program failed to run");
      return 0;
    }
    form.push_back(a.seconds);
    qt.push_back(b.seconds);
    formPeak = std::max(formPeak, a.peakKiB);
    qtPeak = std::max(qtPeak, b.peakKiB);
  }
  double f = Median(form), q = Median(qt);
  std::printf("form from description: median %.1f ms, peak memory %ld KiB\n", f * 1000, formPeak);
  std::printf("bare Qt widget:        median %.1f ms, peak memory %ld KiB\n", q * 1000, qtPeak);
  std::printf("ratio %.2f (target at most 1.5) over %d alternating rounds\n", f / q, rounds);
  return 0;
}
