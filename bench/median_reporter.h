// What the benchmarks that print ratios share: a reporter that keeps the
// median time of every benchmark, and the registration of a benchmark run
// eleven times for its median.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Keeps the median time of every benchmark, by name, and prints the usual
// table without colours, so the ratio lines after it stay plain.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  MedianReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};

inline void RegisterForMedian(const std::string& name, auto&& body, benchmark::TimeUnit unit) {
  benchmark::RegisterBenchmark(name.c_str(), body)
      ->Repetitions(11)
      ->ReportAggregatesOnly(true)
      ->MinTime(0.05)
      ->UseRealTime()
      ->Unit(unit);
}
