// SVG art rasterised on a few worker threads, off the frame. Jobs go in by
// the picture cache's key; finished pictures wait, already in the layout the
// blitters take, until the thread that owns the textures takes them (SDL's
// renderer is called from that thread only).
#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace eng {

class RasterPool {
public:
    struct Job {
        std::string key;
        std::string file;    // an SVG file, read by the worker
        std::string source;  // or the SVG itself (a cropped picture)
        int w = 0, h = 0;
    };
    struct Done {
        std::string key;
        SDL_Surface* surface = nullptr;  // ARGB8888; null when the art cannot be read
        bool opaque = false;             // every pixel is opaque
    };

    // threads: how many workers at most (started on the first job).
    explicit RasterPool(size_t threads);
    ~RasterPool();  // jobs not started are dropped; finished pictures are freed
    RasterPool(const RasterPool&) = delete;
    RasterPool& operator=(const RasterPool&) = delete;

    // Queues a job; urgent ones (a draw waits for them) go before the rest.
    // A key already queued is not queued twice, but an urgent ask moves it up.
    void submit(Job job, bool urgent);
    // Queued, being rasterised, or finished and not taken yet.
    bool has(const std::string& key) const;
    // The finished pictures, in the order they finished; the caller owns them.
    std::vector<Done> take();
    // Blocks until every job queued or running now has finished.
    void finishAll();
    // Blocks until one more job finishes (at once when none is in the works).
    void waitOne();
    bool idle() const;

    // The workers for a machine: one per core this process may run on, at most four.
    static size_t defaultThreads();
    // Every pixel of an ARGB8888 surface is opaque.
    static bool isOpaque(const SDL_Surface* argb);

private:
    void work();
    size_t inWorks() const { return queue_.size() + running_.size(); }

    size_t threadsAtMost_;
    mutable std::mutex m_;
    std::condition_variable wake_, finished_;
    std::deque<Job> queue_;
    std::set<std::string> running_;
    std::vector<Done> done_;
    std::vector<std::thread> threads_;
    bool stop_ = false;
};

}  // namespace eng
