// Reading and writing the settings file on the disk (LoadSettings at start, SaveSettings at
// close) against a floor that reads the same file and writes it back whole, replacing it in one
// step as SaveSettings does. The counters give the median processor time of each side, their
// ratio, and the peak memory the settings code takes, as a multiple of the file's size.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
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

// The whole file into memory, as a plain reader takes it.
std::string ReadWhole(const std::string& path) {
  std::string bytes;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  char buffer[64 * 1024];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

// The bytes written to a new file beside `path`, flushed to the disk and renamed over it.
void ReplaceWhole(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".copy";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
  ::fsync(fd);
  ::close(fd);
  std::rename(temporary.c_str(), path.c_str());
}

// A settings file in a folder of its own, removed at the end.
class SettingsFile {
 public:
  explicit SettingsFile(const std::string& text) {
    folder_ = std::filesystem::temp_directory_path() /
              ("dc_settings_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    path_ = (folder_ / "decimal-cards.INI").string();
    ReplaceWhole(path_, text);
  }
  ~SettingsFile() { std::filesystem::remove_all(folder_); }
  const std::string& Path() const { return path_; }

 private:
  std::filesystem::path folder_;
  std::string path_;
};

// Arg 0: blank lines; arg 1: a key on every line.
void BM_SettingsFileAgainstCopy(benchmark::State& state) {
  const std::string text = Text(static_cast<int>(state.range(0)));
  const SettingsFile file(text);
  const QString path = QString::fromStdString(file.Path());
  std::vector<double> floor_times, settings_times;
  size_t peak = 0;
  for (auto _ : state) {
    floor_times.push_back(Seconds([&] {
      const std::string bytes = ReadWhole(file.Path());
      ReplaceWhole(file.Path(), bytes);
    }));
    const size_t before = live_bytes;
    peak_bytes = before;
    settings_times.push_back(Seconds([&] {
      const Settings read = LoadSettings(path);
      benchmark::DoNotOptimize(read);
      SaveSettings(path, Settings{2, 3, 4, 2});
    }));
    peak = std::max(peak, peak_bytes - before);
  }
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file.Path()));
  state.counters["floor_ms"] = Median(floor_times) * 1e3;
  state.counters["settings_ms"] = Median(settings_times) * 1e3;
  state.counters["ratio"] = Median(settings_times) / Median(floor_times);
  state.counters["peak_per_file_byte"] =
      static_cast<double>(peak) / static_cast<double>(text.size());
}
BENCHMARK(BM_SettingsFileAgainstCopy)->Arg(0)->Arg(1)->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dc::shell
