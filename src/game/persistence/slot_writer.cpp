/*
 * Passes save texts from the calling thread to one background thread, which runs
 * savefiles::writeSlot without holding the mutex. The mutex guards the pending text, the busy and
 * stop flags and the result; wake_ rouses the writer, and idle_ rouses callers waiting in finish.
 * An outcome stays in result_ until takeResult collects it or a later write replaces it.
 */
#include "game/persistence/slot_writer.h"

#include "game/persistence/save_files.h"

namespace game {

SlotWriter::~SlotWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SlotWriter::post(const std::string& slotPath, const std::string& text) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.emplace(slotPath, text);
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_all();
}

void SlotWriter::finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

std::optional<SlotWriter::Result> SlotWriter::takeResult() {
    if (!hasResult_.load(std::memory_order_acquire)) return std::nullopt;
    std::lock_guard<std::mutex> lock(mutex_);
    std::optional<Result> r;
    r.swap(result_);
    hasResult_.store(false, std::memory_order_relaxed);
    return r;
}

void SlotWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Posted writes are finished before the writer stops.
        wake_.wait(lock, [this] { return stop_ || pending_; });
        if (!pending_) return;
        auto [path, text] = std::move(*pending_);
        pending_.reset();
        // Set before the unlock: pending_ is already empty here, so without this flag finish would
        // return while the write still runs.
        busy_ = true;
        lock.unlock();
        bool ok = savefiles::writeSlot(path, text);
        lock.lock();
        busy_ = false;
        result_ = Result{std::move(text), ok};
        hasResult_.store(true, std::memory_order_release);
        idle_.notify_all();
    }
}

}  // namespace game
