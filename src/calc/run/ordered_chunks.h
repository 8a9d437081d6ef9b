#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace kalidrox {

inline constexpr std::size_t kCacheLineBytes = 64;

// Works through chunks 0 .. chunkCount - 1 on `threads` threads of one pool
// (the calling thread among them) and hands each finished chunk to
// `consume`, in chunk order, while later chunks are being worked on. Each
// thread makes its own worker with `makeWorker()` and calls it as
// worker(chunk, slot). At most `slotCount` chunks are in hand at a time, in
// slots that are reused, so the memory does not grow with the number of
// chunks. The thread that finishes the next chunk in order hands it on,
// with the ones after it that are finished too; no thread waits for that
// unless every slot is in hand. `consume` is called on one thread at a
// time; it returns false to stop: the chunks already begun are finished, no
// others begun or handed on.
template <typename Slot, typename MakeWorker, typename Consume>
void RunChunksInOrder(long long chunkCount, unsigned threads, std::size_t slotCount,
                      const MakeWorker& makeWorker, const Consume& consume) {
  // Each slot on cache lines of its own: a thread writes into its slot all
  // the time, and a line shared with the next one would go back and forth
  // between the cores that work on the two.
  struct alignas(kCacheLineBytes) PaddedSlot {
    Slot slot;
  };
  std::vector<PaddedSlot> slots(slotCount);
  std::vector<bool> finished(slotCount, false);
  std::mutex mutex;
  std::condition_variable slotFreed;
  const auto slots64 = static_cast<long long>(slotCount);
  long long next = 0;      // the next chunk to begin
  long long consumed = 0;  // the next chunk to hand on
  bool handingOn = false;  // a thread is handing chunks on
  bool stopped = false;

  const auto slotOf = [&](long long chunk) { return static_cast<std::size_t>(chunk % slots64); };

  // Hands on the finished chunks from `consumed` on; called with the lock
  // held, by the one thread that does it.
  const auto handOn = [&](std::unique_lock<std::mutex>& lock) {
    handingOn = true;
    while (!stopped && consumed < chunkCount && finished[slotOf(consumed)]) {
      const std::size_t slot = slotOf(consumed);
      lock.unlock();
      const bool goOn = consume(static_cast<const Slot&>(slots[slot].slot));
      lock.lock();
      finished[slot] = false;
      ++consumed;
      stopped = !goOn;
      slotFreed.notify_all();
    }
    handingOn = false;
  };

  const auto work = [&] {
    auto worker = makeWorker();
    std::unique_lock lock(mutex);
    for (;;) {
      slotFreed.wait(lock,
                     [&] { return stopped || next == chunkCount || next < consumed + slots64; });
      if (stopped || next == chunkCount) return;
      const long long chunk = next++;
      lock.unlock();
      worker(chunk, slots[slotOf(chunk)].slot);
      lock.lock();
      finished[slotOf(chunk)] = true;
      if (!handingOn) handOn(lock);
    }
  };

  std::vector<std::jthread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
}

}  // namespace kalidrox
