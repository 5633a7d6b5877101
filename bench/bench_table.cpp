// The benchmark's output: one table row per figure, beside its floor, with the ratio and the goal.
#include "bench/bench_table.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

void PrintRow(const std::string& section, const std::string& figure, const std::string& value,
              const std::string& floor, const std::string& ratio, const std::string& goal) {
  std::printf("| %s | %s | %s | %s | %s | %s |\n", section.c_str(), figure.c_str(), value.c_str(), floor.c_str(),
              ratio.c_str(), goal.c_str());
  // Flushing after each row makes it appear at once even when stdout is a pipe or file, where
  // stdio would otherwise buffer it in blocks.
  std::fflush(stdout);
}

void PrintNote(const std::string& text) {
  std::printf("note: %s\n", text.c_str());
  std::fflush(stdout);
}

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Below 10 ms two decimals are kept, and from 10 ms one: 4.123 gives "4.12 ms" and 12.34 gives
// "12.3 ms".
std::string Milliseconds(double ms) { return Fixed(ms, ms < 10 ? 2 : 1) + " ms"; }
std::string MoreMilliseconds(double ms) {
  std::string text(1, '+');
  return text.append(Milliseconds(ms));
}

std::string Megabytes(double bytes) { return Fixed(bytes / (1024.0 * 1024.0), 1) + " MiB"; }
// A floor of zero or below gives "-" instead of a division by zero.
std::string Ratio(double value, double floor) { return floor > 0 ? Fixed(value / floor, 2) + "x" : "-"; }

double NowMilliseconds() {
  timespec now{};
  // The monotonic clock is not moved by changes to wall-clock time, so the difference between two
  // readings is a true interval.
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The samples are taken by value, so the sort leaves the caller's vector in its order; an empty
// vector gives all zeros with a count of 0.
Spread SpreadOf(std::vector<double> samples) {
  Spread spread;
  if (samples.empty()) return spread;
  std::sort(samples.begin(), samples.end());
  const size_t n = samples.size();
  spread.count = int(n);
  // For an even count the two middle samples are averaged: with four samples, the median is the
  // mean of samples[1] and samples[2].
  spread.median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
  // Nearest rank: the smallest sample with at least 95 % of the samples at or below it.
  const size_t rank = (n * 95 + 99) / 100;
  // For example, n = 20 gives rank (1900 + 99) / 100 = 19, which is samples[18]; n = 1 gives rank
  // 1, which is samples[0].
  spread.p95 = samples[std::max<size_t>(rank, 1) - 1];
  double sum = 0;
  for (double sample : samples) sum += sample;
  spread.mean = sum / double(n);
  spread.max = samples.back();
  return spread;
}
