#include "calc/run/usable_cores.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <optional>
#include <string>

namespace kalidrox {
namespace {

TEST(UsableCores, CpuMaxGrantsWholeCoresRoundedUp) {
  const struct {
    const char* text;
    std::optional<unsigned> cores;
  } kCases[] = {
      {"max 100000\n", std::nullopt},  // no quota
      {"200000 100000\n", 2u},
      {"150000 100000\n", 2u},  // a part of a core is a thread of its own
      {"50000 100000", 1u},     // less than one core is still one
      {"100000 100000\n", 1u},
      {"0 100000\n", std::nullopt},  // not a quota a process can run under
      {"100000 0\n", std::nullopt},
      {"100000\n", std::nullopt},  // no period
      {"-100000 100000\n", std::nullopt},
      {"100000 100000 5\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CoresOfCpuMax(c.text), c.cores);
  }
}

TEST(UsableCores, CgroupPathIsTheUnifiedHierarchysLine) {
  const struct {
    const char* text;
    std::optional<std::string> path;
  } kCases[] = {
      {"0::/user.slice/user-0.slice/session-1.scope\n", "/user.slice/user-0.slice/session-1.scope"},
      {"0::/\n", "/"},  // in a cgroup namespace, as in a container
      // A hybrid system lists the v1 controllers first.
      {"12:cpu,cpuacct:/docker/abc\n1:name=systemd:/docker/abc\n0::/docker/abc\n", "/docker/abc"},
      {"12:cpu,cpuacct:/docker/abc\n", std::nullopt},  // v1 only
      {"", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CgroupV2Path(c.text), c.path);
  }
}

// The count follows the affinity mask, whatever the machine has.
TEST(UsableCores, FollowTheAffinityMask) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  int first = 0;
  while (!CPU_ISSET(first, &all)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const unsigned onOne = UsableCores();
  ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(onOne, 1u);
  EXPECT_LE(UsableCores(), static_cast<unsigned>(CPU_COUNT(&all)));
  EXPECT_GE(UsableCores(), 1u);
}

}  // namespace
}  // namespace kalidrox
