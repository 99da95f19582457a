// The stand-in "GaugeSound" library: what the gauges asked it to play and which loops are playing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

// The latest `capacity` entries of a log that a long run would otherwise grow without end: its
// room is taken once, and past it each new entry takes the place of the oldest. Read oldest first.
template <typename T>
class BoundedLog {
public:
    explicit BoundedLog(size_t capacity) : capacity_(capacity) { entries_.reserve(capacity); }

    void push_back(const T& entry) {
        if (entries_.size() < capacity_) {
            entries_.push_back(entry);
            return;
        }
        entries_[oldest_] = entry;
        oldest_ = (oldest_ + 1) % capacity_;
        ++dropped_;
    }
    // Back to the state of a new log, its room kept.
    void reset() {
        entries_.clear();
        oldest_ = 0;
        dropped_ = 0;
    }
    void clear() {
        dropped_ += entries_.size();
        entries_.clear();
        oldest_ = 0;
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    size_t capacity() const { return capacity_; }
    // Entries taken in all, and those no longer kept (dropped for room, or cleared).
    uint64_t taken() const { return dropped_ + entries_.size(); }
    uint64_t dropped() const { return dropped_; }
    const T& operator[](size_t i) const { return entries_[(oldest_ + i) % entries_.size()]; }
    const T& back() const { return (*this)[size() - 1]; }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;
        const_iterator(const BoundedLog* log, size_t i) : log_(log), i_(i) {}
        reference operator*() const { return (*log_)[i_]; }
        pointer operator->() const { return &(*log_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++i_;
            return before;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_ && log_ == o.log_; }
        bool operator!=(const const_iterator& o) const { return !(*this == o); }

    private:
        const BoundedLog* log_;
        size_t i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    std::vector<T> entries_;
    size_t capacity_;
    size_t oldest_ = 0;
    uint64_t dropped_ = 0;
};

// A wave path or sound name as the log holds it: a view of the log's one copy of that text.
class LoggedText {
public:
    LoggedText() = default;
    explicit LoggedText(std::string_view text) : text_(text) {}
    std::string_view view() const { return text_; }
    operator std::string() const { return std::string(text_); }
    friend bool operator==(const LoggedText& a, std::string_view b) { return a.text_ == b; }
    friend bool operator==(std::string_view a, const LoggedText& b) { return a == b.text_; }
    friend bool operator==(const LoggedText& a, const LoggedText& b) { return a.text_ == b.text_; }
    friend bool operator!=(const LoggedText& a, std::string_view b) { return !(a == b); }
    friend bool operator!=(std::string_view a, const LoggedText& b) { return !(a == b); }
    friend std::ostream& operator<<(std::ostream& out, const LoggedText& t) { return out << t.text_; }

private:
    std::string_view text_;
};

struct SoundRequest {
    enum Kind { OneShot, LoopStarted, LoopKept, LoopStopped, StopIgnored } kind;
    LoggedText wave;
    LoggedText name;
    int64_t frame;
};

// The loops playing: loop name -> wave, a few at a time.
class PlayingLoops {
public:
    size_t count(std::string_view name) const { return find(name) != loops_.end(); }
    LoggedText at(std::string_view name) const;  // throws std::out_of_range for a silent loop
    bool empty() const { return loops_.empty(); }
    size_t size() const { return loops_.size(); }
    void start(LoggedText name, LoggedText wave);
    void erase(std::string_view name);

private:
    using Loops = std::vector<std::pair<LoggedText, LoggedText>>;
    Loops::const_iterator find(std::string_view name) const;
    Loops loops_;
};

// The sound library's side: one-shots are logged and counted, a playing loop is not restarted,
// stopping a silent loop does nothing. The log keeps the latest LOG_CAPACITY requests; the counts
// of one-shots cover the whole run.
struct SoundLog {
    static constexpr size_t LOG_CAPACITY = 4096;
    // What a module may fill: the distinct wave paths and sound names of a run (the panel's gauges
    // use a few dozen), and the loops playing at once (the panel's, a dozen).
    static constexpr size_t MAX_TEXTS = 4096;
    static constexpr size_t MAX_LOOPS = 64;
    SoundLog() = default;
    explicit SoundLog(BoundedLog<SoundRequest>&& room) : requests(std::move(room)) {}  // a new log's room
    SoundLog(const SoundLog&) = delete;  // the log's texts are its own
    SoundLog& operator=(const SoundLog&) = delete;
    BoundedLog<SoundRequest> requests{LOG_CAPACITY};
    PlayingLoops playing;
    int one_shots(const std::string& wave = "") const;
    bool is_playing(std::string_view name) const { return playing.count(name) != 0; }
    // Each returns "" or, past a bound, why the request was not taken.
    std::string play(const char* wave, const char* name, bool loop, int64_t frame);
    std::string stop(const char* name, int64_t frame);
    void reset();  // back to a new log, its room kept

private:
    bool kept(const char* text, LoggedText& found);  // false past MAX_TEXTS
    std::set<std::string, std::less<>> texts_;  // every distinct wave path and name, once
    std::map<std::string_view, int> one_shots_by_wave_;
    int one_shots_ = 0;
};

// The library as LoadLibraryA("GaugeSound") finds it, with every entry back in place.
void provide_sound_library();
void withdraw_sound_library();
// GetProcAddress then fails for this entry.
void remove_sound_entry(const std::string& entry);

}  // namespace host
