// The benchmark's output: one table row per figure, beside its floor, with the ratio and the goal.
#pragma once
#include <string>
#include <vector>

// "| section | figure | value | floor | ratio | goal |", as a Markdown table row on standard output.
void PrintRow(const std::string& section, const std::string& figure, const std::string& value,
              const std::string& floor = "", const std::string& ratio = "", const std::string& goal = "");
// A note under the table (how a figure was taken), printed as "note: ...".
void PrintNote(const std::string& text);

std::string Milliseconds(double ms);      // "4.12 ms"
std::string MoreMilliseconds(double ms);  // "+4.12 ms"
std::string Megabytes(double bytes);      // "134.2 MB"
std::string Ratio(double value, double floor);  // "2.05x"
std::string Fixed(double value, int decimals);

// Milliseconds since an arbitrary fixed point (CLOCK_MONOTONIC).
double NowMilliseconds();

struct Spread {
  int count = 0;
  double median = 0, p95 = 0, mean = 0, max = 0;
};
Spread SpreadOf(std::vector<double> samples);
