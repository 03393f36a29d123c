/*
 * Posts tasks from two threads while a third drains the queue, then checks that they ran on the
 * draining thread, in order, and that one drain does not pick up tasks posted during it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/ads/MainThreadQueue.h"

using namespace hush;

TEST(MainThreadQueue, TasksFromTwoThreadsRunOnTheDrainingThreadInPostingOrder) {
  constexpr int kPerProducer = 4000;
  MainThreadQueue queue;
  const auto mainThread = std::this_thread::get_id();
  // One list per producer, because order is checked within each thread; how the two interleave is
  // left open.
  std::vector<int> seen[2];
  bool allOnMain = true;  // only touched by drained tasks, on this thread
  std::atomic<int> producersDone{0};
  auto produce = [&](int who) {
    for (int i = 0; i < kPerProducer; ++i) {
      // who and i are copied, since the task may run after the loop has moved on.
      queue.Post([&, who, i] {
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        seen[who].push_back(i);
      });
    }
    ++producersDone;
  };
  std::thread a(produce, 0), b(produce, 1);
  while (producersDone.load() < 2 || queue.Pending() > 0) queue.Drain();
  a.join();
  b.join();
  EXPECT_TRUE(allOnMain);
  for (auto& s : seen) {
    ASSERT_EQ(s.size(), static_cast<size_t>(kPerProducer));
    for (int i = 0; i < kPerProducer; ++i) ASSERT_EQ(s[i], i) << "out of order";
  }
}

TEST(MainThreadQueue, TaskPostedWhileDrainingWaitsForTheNextDrain) {
  MainThreadQueue queue;
  int ran = 0;
  queue.Post([&] {
    ++ran;
    queue.Post([&] { ++ran; });
  });
  // Drain returns how many tasks it ran: the inner one is not among them, so a task that posts
  // itself again cannot hold up a frame forever.
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(queue.Drain(), 0u);
}
