// What the host may keep of the files it reads (decoded bitmaps, a module file found sound, a
// module's places), for a process that loads and draws the same modules again and again: a reading
// of a file is answered again from what was kept while the file keeps its size and times. Off (the
// default), nothing is kept and every reading goes to the file.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace host {

namespace kept {
inline bool on = false;
inline uint64_t generation = 0;  // a switch off forgets every reading kept before it
}  // namespace kept

inline void keep_file_readings(bool on) {
    if (kept::on && !on) ++kept::generation;
    kept::on = on;
}

// A file's identity and times as far as this system tells them.
struct FileStamp {
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modified_s = 0;
    int64_t modified_ns = 0;
    int64_t changed_s = 0;
    bool operator==(const FileStamp& o) const {
        return inode == o.inode && size == o.size && modified_s == o.modified_s && modified_ns == o.modified_ns &&
               changed_s == o.changed_s;
    }
};

inline bool stamp_of(const std::string& path, FileStamp& stamp) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    stamp.inode = static_cast<uint64_t>(st.st_ino);
    stamp.size = static_cast<int64_t>(st.st_size);
    stamp.modified_s = static_cast<int64_t>(st.st_mtime);
    stamp.changed_s = static_cast<int64_t>(st.st_ctime);
#if !defined(_WIN32)
    stamp.modified_ns = static_cast<int64_t>(st.st_mtim.tv_nsec);
#endif
    return true;
}

// One kind of reading, by file path.
template <typename Reading>
class KeptReadings {
public:
    // The reading of the file at `path`, kept under `key`: the kept one while the file is as it was
    // when kept, else `read()`, kept when readings are kept (a read that throws keeps nothing).
    template <typename Read>
    Reading through(const std::string& path, const std::string& key, Read read) {
        FileStamp now;
        if (!stamp(path, now)) return read();
        if (const Reading* kept = find(key, now)) return *kept;
        return keep(key, now, read());
    }
    template <typename Read>
    Reading through(const std::string& path, Read read) {
        return through(path, path, read);
    }

    void forget(const std::string& path) { readings_.erase(path); }

private:
    // The file's stamp when readings are kept and the file is there to stamp.
    bool stamp(const std::string& path, FileStamp& stamp) const { return kept::on && stamp_of(path, stamp); }

    // What was kept of the file as it stands now, or nullptr.
    const Reading* find(const std::string& path, const FileStamp& stamp) {
        forget_if_switched_off();
        auto it = readings_.find(path);
        return it != readings_.end() && it->second.first == stamp ? &it->second.second : nullptr;
    }

    const Reading& keep(const std::string& path, const FileStamp& stamp, Reading reading) {
        forget_if_switched_off();
        auto& entry = readings_[path];
        entry = {stamp, std::move(reading)};
        return entry.second;
    }

    void forget_if_switched_off() {
        if (generation_ == kept::generation) return;
        readings_.clear();
        generation_ = kept::generation;
    }
    std::map<std::string, std::pair<FileStamp, Reading>> readings_;
    uint64_t generation_ = kept::generation;
};

}  // namespace host
