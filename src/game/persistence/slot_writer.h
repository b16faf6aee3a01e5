// Writes the save slot on a thread of its own, so that the disk's flush
// never holds up a frame. One write at a time; a newer text posted while a
// write runs replaces any that has not started, since only the latest
// state matters.
#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace game {

class SlotWriter {
public:
    struct Result {
        std::string text;  // what was (or could not be) written
        bool ok = false;
    };

    SlotWriter() = default;
    ~SlotWriter();  // finishes the write in hand
    SlotWriter(const SlotWriter&) = delete;
    SlotWriter& operator=(const SlotWriter&) = delete;

    void post(const std::string& slotPath, const std::string& text);
    // Waits until every posted text has been written (or failed).
    void finish();
    // The last write that ended since the previous call, if any.
    std::optional<Result> takeResult();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::thread thread_;
    std::optional<std::pair<std::string, std::string>> pending_;  // slot path, text
    std::optional<Result> result_;
    std::atomic<bool> hasResult_{false};  // lets the once-a-frame look skip the lock
    bool busy_ = false;
    bool stop_ = false;
};

}  // namespace game
