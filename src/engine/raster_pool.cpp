/*
 * Turns SVG jobs into ARGB8888 surfaces on worker threads. A job moves from queue_ to running_ to
 * done_, and its key can be found in one of the three until take() hands the result over, which
 * keeps submit() from making a waiting picture twice. One mutex guards all three, and workers
 * release it while they rasterise. wake_ tells workers of jobs or shutdown; finished_ tells
 * blocked callers of results.
 */
#include "engine/raster_pool.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#ifdef __linux__
#include <sched.h>
#endif

#include "engine/svg_raster.h"

namespace eng {

namespace {
constexpr size_t kMostThreads = 4;

// The worker's part of making a texture: the rasteriser's output in the
// layout the software blitters handle fastest.
SDL_Surface* toArgb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    // Freed even when the conversion failed, so the caller owns just what is returned, which may
    // be null.
    SDL_FreeSurface(s);
    return argb;
}
}  // namespace

size_t RasterPool::defaultThreads() {
    // hardware_concurrency() may return 0 when the count is unknown.
    size_t cores = std::max(1u, std::thread::hardware_concurrency());
#ifdef __linux__
    // Under taskset or a container's CPU set only some cores are ours.
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) cores = size_t(std::max(1, CPU_COUNT(&set)));
#endif
    return std::clamp<size_t>(cores, 1, kMostThreads);
}

bool RasterPool::isOpaque(const SDL_Surface* argb) {
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch, which can be larger than w * 4.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + size_t(y) * size_t(argb->pitch));
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) != 255) return false;
    }
    return true;
}

RasterPool::RasterPool(size_t threads) : threadsAtMost_(std::max<size_t>(1, threads)) {}

RasterPool::~RasterPool() {
    {
        std::lock_guard<std::mutex> lock(m_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
    // Freed after the joins, since a job already running still adds its surface to done_ before
    // its worker sees stop_.
    for (Done& d : done_) SDL_FreeSurface(d.surface);
}

void RasterPool::submit(Job job, bool urgent) {
    {
        std::lock_guard<std::mutex> lock(m_);
        auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == job.key; });
        if (queued != queue_.end()) {
            if (urgent && queued != queue_.begin()) {
                Job j = std::move(*queued);
                queue_.erase(queued);
                queue_.push_front(std::move(j));
            }
            return;
        }
        if (running_.count(job.key) ||
            std::any_of(done_.begin(), done_.end(), [&](const Done& d) { return d.key == job.key; }))
            return;
        // The latest urgent job goes ahead of earlier urgent ones.
        if (urgent) queue_.push_front(std::move(job));
        else queue_.push_back(std::move(job));
        // inWorks() already counts this job: with two threads and one job running it is 2, so the
        // idle thread takes this one and no third is started.
        if (threads_.size() < threadsAtMost_ && threads_.size() < inWorks()) threads_.emplace_back([this] { work(); });
    }
    wake_.notify_one();
}

bool RasterPool::has(const std::string& key) const {
    std::lock_guard<std::mutex> lock(m_);
    return running_.count(key) ||
           std::any_of(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key; }) ||
           std::any_of(done_.begin(), done_.end(), [&](const Done& d) { return d.key == key; });
}

std::vector<RasterPool::Done> RasterPool::take() {
    std::lock_guard<std::mutex> lock(m_);
    return std::exchange(done_, {});
}

void RasterPool::finishAll() {
    std::unique_lock<std::mutex> lock(m_);
    finished_.wait(lock, [&] { return inWorks() == 0; });
}

void RasterPool::waitOne() {
    std::unique_lock<std::mutex> lock(m_);
    if (inWorks() == 0) return;
    const size_t before = done_.size();
    finished_.wait(lock, [&] { return done_.size() != before || inWorks() == 0; });
}

bool RasterPool::idle() const {
    std::lock_guard<std::mutex> lock(m_);
    return inWorks() == 0;
}

void RasterPool::work() {
    std::unique_lock<std::mutex> lock(m_);
    for (;;) {
        // The condition is tested before sleeping, so a notify sent before this thread waits is
        // not lost.
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        running_.insert(job.key);
        lock.unlock();
        SDL_Surface* s = toArgb(job.source.empty() ? svg::rasteriseFile(job.file, job.w, job.h)
                                                   : svg::rasterise(job.source, job.w, job.h));
        const bool opaque = s && isOpaque(s);
        lock.lock();
        // Erasing and adding under one lock leaves no moment when has() misses the key. A failed
        // job is added too, with a null surface, so waiters still wake.
        running_.erase(job.key);
        done_.push_back({std::move(job.key), s, opaque});
        // finishAll() and waitOne() wait here on different conditions, so all are woken.
        finished_.notify_all();
    }
}

}  // namespace eng
