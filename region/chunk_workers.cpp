/*
 * Runs numbered jobs in rounds on a fixed set of threads. Run sets up a round under the mutex and
 * wakes the threads; they and the caller draw indexes from one counter, and the caller waits until
 * none is left or running. The round's fields are used only under the mutex, while the jobs run
 * with it released.
 */
#include "region/chunk_workers.h"

#include <utility>

TChunkWorkers::TChunkWorkers(std::size_t threads)
{
#ifdef __EMSCRIPTEN__
    threads = 1; // the page's build makes no threads: the caller does every job
#endif
    for (std::size_t i = 1; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

TChunkWorkers::~TChunkWorkers()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    roundStarted_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void TChunkWorkers::Run(std::size_t jobs, const std::function<void(std::size_t)>& job,
                        const std::function<void()>& beside)
{
    std::unique_lock lock(mutex_);
    job_ = &job;
    jobs_ = jobs;
    nextJob_ = 0;
    failure_ = nullptr;
    // Each thread compares this with the last round it saw, so a spurious wake-up sends it back to
    // waiting.
    ++round_;
    roundStarted_.notify_all();
    if (beside) {
        lock.unlock();
        std::exception_ptr failure;
        try {
            beside();
        } catch (...) {
            // Held back until the round is over, because the threads may still be calling `job`,
            // which has to outlive their calls.
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && !failure_) failure_ = failure;
    }
    TakeJobs(lock);
    roundDone_.wait(lock, [this] { return nextJob_ == jobs_ && running_ == 0; });
    job_ = nullptr;
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void TChunkWorkers::Work()
{
    std::unique_lock lock(mutex_);
    std::size_t seen = 0;
    for (;;) {
        roundStarted_.wait(lock, [&] { return stopping_ || round_ != seen; });
        if (stopping_) return;
        seen = round_;
        TakeJobs(lock);
    }
}

void TChunkWorkers::TakeJobs(std::unique_lock<std::mutex>& lock)
{
    while (job_ && nextJob_ < jobs_) {
        const std::size_t index = nextJob_++;
        ++running_;
        const auto* job = job_;
        lock.unlock();
        std::exception_ptr failure;
        try {
            (*job)(index);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        --running_;
        // The first failure is kept and later ones are dropped; the jobs still left are run all
        // the same.
        if (failure && !failure_) failure_ = failure;
    }
    if (nextJob_ == jobs_ && running_ == 0) roundDone_.notify_all();
}
