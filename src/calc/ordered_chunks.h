#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace kalidrox {

// Works through chunks 0 .. chunkCount - 1 on `threads` threads of one pool
// and hands each finished chunk to `consume` on the calling thread, in chunk
// order, while later chunks are being worked on. Each thread makes its own
// worker with `makeWorker()` and calls it as worker(chunk, slot). At most
// `slotCount` chunks are in hand at a time, in slots that are reused, so the
// memory does not grow with the number of chunks. `consume(slot)` returns
// false to stop: the chunks already begun are finished, no others begun.
template <typename Slot, typename MakeWorker, typename Consume>
void RunChunksInOrder(long long chunkCount, unsigned threads, std::size_t slotCount,
                      const MakeWorker& makeWorker, const Consume& consume) {
  std::vector<Slot> slots(slotCount);
  std::vector<bool> finished(slotCount, false);
  std::mutex mutex;
  std::condition_variable chunkFinished, slotFreed;
  long long next = 0, consumed = 0;
  bool stopped = false;
  const auto slotCountAsChunks = static_cast<long long>(slotCount);

  const auto work = [&] {
    auto worker = makeWorker();
    for (;;) {
      long long chunk = 0;
      {
        std::unique_lock lock(mutex);
        slotFreed.wait(lock, [&] {
          return stopped || next == chunkCount || next < consumed + slotCountAsChunks;
        });
        if (stopped || next == chunkCount) return;
        chunk = next++;
      }
      const auto slot = static_cast<std::size_t>(chunk % slotCountAsChunks);
      worker(chunk, slots[slot]);
      {
        std::lock_guard lock(mutex);
        finished[slot] = true;
      }
      chunkFinished.notify_one();
    }
  };

  std::vector<std::jthread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  for (long long chunk = 0; chunk < chunkCount; ++chunk) {
    const auto slot = static_cast<std::size_t>(chunk % slotCountAsChunks);
    {
      std::unique_lock lock(mutex);
      chunkFinished.wait(lock, [&] { return finished[slot]; });
    }
    const bool goOn = consume(static_cast<const Slot&>(slots[slot]));
    {
      std::lock_guard lock(mutex);
      finished[slot] = false;
      consumed = chunk + 1;
      stopped = !goOn;
    }
    // One freed slot lets one more chunk begin; a stop concerns every thread.
    if (goOn) {
      slotFreed.notify_one();
    } else {
      slotFreed.notify_all();
      break;
    }
  }
}

}  // namespace kalidrox
