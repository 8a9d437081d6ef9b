/*
 * Finds how many threads a computation may start: the smaller of the affinity mask's CPU count and
 * the tightest cgroup v2 quota. The quota is sought from the process's own cgroup upwards, one
 * cpu.max file per level. A level whose file cannot be read or parsed sets no bound, and the
 * search goes on above it.
 */
#include "calc/run/usable_cores.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <thread>

namespace kalidrox {
namespace {

constexpr std::string_view kCgroupRoot = "/sys/fs/cgroup";

std::optional<std::string> FileText(const std::string& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::optional<unsigned long long> Number(std::string_view text) {
  unsigned long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "max" stops at its first letter, and a trailing newline would
  // be refused too.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

unsigned AffinityCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // hardware_concurrency may return 0 where it cannot tell; UsableCores raises that to 1.
  if (sched_getaffinity(0, sizeof set, &set) != 0) return std::thread::hardware_concurrency();
  return static_cast<unsigned>(CPU_COUNT(&set));
}

// The smallest quota of the process's cgroup and those above it.
std::optional<unsigned> QuotaCores() {
  const std::optional<std::string> self = FileText("/proc/self/cgroup");
  if (!self) return std::nullopt;
  std::optional<std::string> path = CgroupV2Path(*self);
  if (!path) return std::nullopt;
  std::optional<unsigned> fewest;
  for (;;) {
    if (const std::optional<std::string> cpuMax = FileText(
            std::string(kCgroupRoot) + *path + (path->ends_with('/') ? "" : "/") + "cpu.max")) {
      if (const std::optional<unsigned> cores = CoresOfCpuMax(*cpuMax)) {
        fewest = std::min(fewest.value_or(*cores), *cores);
      }
    }
    if (*path == "/") return fewest;
    // One level up: "/a/b" becomes "/a", then "/". Keeping at least one character preserves the
    // root, which ends the loop.
    path->erase(std::max<std::size_t>(path->find_last_of('/'), 1));
  }
}

}  // namespace

std::optional<unsigned> CoresOfCpuMax(std::string_view cpuMax) {
  while (!cpuMax.empty() && (cpuMax.back() == '\n' || cpuMax.back() == ' ')) {
    cpuMax.remove_suffix(1);
  }
  const std::size_t space = cpuMax.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const std::optional<unsigned long long> quota = Number(cpuMax.substr(0, space));
  const std::optional<unsigned long long> period = Number(cpuMax.substr(space + 1));
  if (!quota || !period || *quota == 0 || *period == 0) return std::nullopt;
  // Rounds up: a quota of 150000 in a period of 100000 gives 249999 / 100000 = 2 cores.
  const unsigned long long cores = (*quota + *period - 1) / *period;
  // Capped before the cast, so that a large count does not wrap to a small one.
  return static_cast<unsigned>(std::min<unsigned long long>(cores, 1u << 20));
}

std::optional<std::string> CgroupV2Path(std::string_view procSelfCgroup) {
  constexpr std::string_view kUnified = "0::";
  while (!procSelfCgroup.empty()) {
    const std::size_t end = std::min(procSelfCgroup.find('\n'), procSelfCgroup.size());
    const std::string_view line = procSelfCgroup.substr(0, end);
    // The path must begin with a slash, as QuotaCores climbs by cutting at slashes until "/" is
    // left.
    if (line.starts_with(kUnified) && line.size() > kUnified.size() &&
        line[kUnified.size()] == '/') {
      return std::string(line.substr(kUnified.size()));
    }
    procSelfCgroup.remove_prefix(std::min(end + 1, procSelfCgroup.size()));
  }
  return std::nullopt;
}

unsigned UsableCores() {
  unsigned cores = AffinityCores();
  if (const std::optional<unsigned> quota = QuotaCores()) cores = std::min(cores, *quota);
  return std::max(cores, 1u);
}

}  // namespace kalidrox
