// Reading and writing the settings file's text against a floor that copies the text once and
// counts its lines. The counters give the median processor time of each side, their ratio, and the
// peak memory the settings code takes beside the text, as a multiple of the text's size.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <new>
#include <string>
#include <vector>

#include "shell/settings.h"

namespace {

std::atomic<size_t> live_bytes{0};
std::atomic<size_t> peak_bytes{0};

void Count(void* block) {
  if (!block) return;
  const size_t now = live_bytes += malloc_usable_size(block);
  size_t peak = peak_bytes.load();
  while (now > peak && !peak_bytes.compare_exchange_weak(peak, now)) {
  }
}

}  // namespace

void* operator new(size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (!block) throw std::bad_alloc();
  Count(block);
  return block;
}
void operator delete(void* block) noexcept {
  if (block) live_bytes -= malloc_usable_size(block);
  std::free(block);
}
void operator delete(void* block, size_t) noexcept {
  operator delete(block);
}

namespace dc::shell {
namespace {

constexpr size_t kSize = kSettingsFileLimit - 4096;  // near the largest file read

std::string Text(int shape) {
  if (shape == 0) return "[TypPrimer]\nTPrimer=5\n" + std::string(kSize - 22, '\n');
  std::string keys = "[Window]\n";
  while (keys.size() + 16 < kSize) keys += "key" + std::to_string(keys.size()) + "=1\n";
  return keys;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The processor time of this thread, so that other work on the machine does not count.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename Work>
double Seconds(Work work) {
  const double start = ThreadSeconds();
  work();
  return ThreadSeconds() - start;
}

// Arg 0: blank lines; arg 1: a key on every line.
void BM_SettingsAgainstCopy(benchmark::State& state) {
  const std::string text = Text(static_cast<int>(state.range(0)));
  std::vector<double> floor_times, settings_times;
  size_t peak_beside_text = 0;
  for (auto _ : state) {
    floor_times.push_back(Seconds([&] {
      const std::string copy = text;
      benchmark::DoNotOptimize(std::count(copy.begin(), copy.end(), '\n'));
    }));
    const size_t before = live_bytes;
    peak_bytes = before;
    settings_times.push_back(Seconds([&] {
      const Settings read = ReadSettings(text);
      const std::string written = WriteSettings(text, Settings{2, 3, 4, 2});
      benchmark::DoNotOptimize(read);
      benchmark::DoNotOptimize(written.size());
    }));
    peak_beside_text = std::max(peak_beside_text, peak_bytes - before);
  }
  state.counters["floor_ms"] = Median(floor_times) * 1e3;
  state.counters["settings_ms"] = Median(settings_times) * 1e3;
  state.counters["ratio"] = Median(settings_times) / Median(floor_times);
  state.counters["peak_per_text_byte"] =
      static_cast<double>(peak_beside_text) / static_cast<double>(text.size());
}
BENCHMARK(BM_SettingsAgainstCopy)->Arg(0)->Arg(1)->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dc::shell
