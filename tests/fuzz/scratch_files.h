// For the fuzz targets that go through files: one scratch directory per
// process, in memory (/dev/shm) where the machine has it so that writing an
// input costs little, removed when the process ends.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

class ScratchFiles {
public:
    ScratchFiles() {
        const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::getenv("TMPDIR");
        std::string pattern = std::string(base ? base : "/tmp") + "/tindo-fuzz-XXXXXX";
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
        if (path_.empty()) abort();
    }
    ~ScratchFiles() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFiles(const ScratchFiles&) = delete;
    ScratchFiles& operator=(const ScratchFiles&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const char* name) const { return path_ + "/" + name; }

    // The whole file is the input, nothing more.
    void Write(const char* name, const uint8_t* data, size_t size) const {
        int fd = open((*this / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) abort();
        for (size_t done = 0; done < size;) {
            ssize_t put = write(fd, data + done, size - done);
            if (put <= 0) abort();
            done += size_t(put);
        }
        close(fd);
    }

private:
    std::string path_;
};
