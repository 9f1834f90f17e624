#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads that take their turns at numbered jobs: Run(n, job) calls job(i)
// for each i below n, on the threads and the caller, and returns once all
// are done, rethrowing the first exception a job threw. Where `beside` is
// given, the caller does that first, while the threads start on the jobs.
class TChunkWorkers {
public:
    explicit TChunkWorkers(std::size_t threads); // the caller counts as one
    TChunkWorkers(const TChunkWorkers&) = delete;
    TChunkWorkers& operator=(const TChunkWorkers&) = delete;
    ~TChunkWorkers();

    std::size_t Threads() const { return threads_.size() + 1; }
    void Run(std::size_t jobs, const std::function<void(std::size_t)>& job, const std::function<void()>& beside = {});

private:
    void Work();
    // Takes jobs of the current round until none is left; the lock is held
    // on entry and exit.
    void TakeJobs(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable roundStarted_, roundDone_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t jobs_ = 0, nextJob_ = 0, running_ = 0;
    std::size_t round_ = 0;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> threads_;
};
