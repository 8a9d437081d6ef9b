#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalidrox {

// The threads a computation on all cores starts: the CPUs the process may
// run on (its affinity mask), fewer where a cgroup v2 CPU quota of its
// cgroup or one above it grants less time than that; at least 1.
unsigned UsableCores();

// The cores' worth of time a cgroup v2 "cpu.max" grants, "QUOTA PERIOD"
// in microseconds, rounded up; none for "max" (no quota) or a text not of
// that form.
std::optional<unsigned> CoresOfCpuMax(std::string_view cpuMax);

// The process's cgroup v2 path from /proc/self/cgroup (its line "0::PATH"),
// none without one.
std::optional<std::string> CgroupV2Path(std::string_view procSelfCgroup);

}  // namespace kalidrox
