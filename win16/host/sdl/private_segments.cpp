// The System V shared-memory segments this process makes hold the saver's
// screen: SDL's window surface (which SDL asks for with mode 0777, so that
// any local user could read the clock and the password prompt and paint
// over them) and our own scaled rows. Defined in the program, these two
// take the place of the C library's for every library loaded with it, so
// that whoever asks, a private segment is
// - readable and writable by its owner alone, from the moment it exists;
// - marked for removal by its maker's first attach, before the X server
//   is told of it (Linux lets the server attach a segment so marked while
//   we hold it), so that however the process dies, nothing is left behind.
// An X server of another user then cannot attach it; SDL and our staging
// both fall back to sending the pixels over the connection.
#include <dlfcn.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <vector>

namespace {

using GetFunction = int (*)(key_t, size_t, int);
using AttachFunction = void* (*)(int, const void*, int);

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Made here and not yet attached by their maker.
std::mutex unattachedLock;
std::vector<int> unattached;

// Only the owner's read and write bits of those asked for.
constexpr int kOthersAndExecute = 0177;

}  // namespace

extern "C" int shmget(key_t key, size_t size, int flags) {
    static const GetFunction real = Next<GetFunction>("shmget");
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    if (key != IPC_PRIVATE) {
        return real(key, size, flags);
    }
    int id = real(key, size, flags & ~kOthersAndExecute);
    if (id >= 0) {
        std::lock_guard<std::mutex> hold(unattachedLock);
        unattached.push_back(id);
    }
    return id;
}

extern "C" void* shmat(int id, const void* address, int flags) {
    static const AttachFunction real = Next<AttachFunction>("shmat");
    if (!real) {
        errno = ENOSYS;
        return reinterpret_cast<void*>(-1);
    }
    void* mapped = real(id, address, flags);
    int saved = errno;
    std::lock_guard<std::mutex> hold(unattachedLock);
    // Its maker removes one it could not attach; the id may then come back
    // for somebody else's segment.
    if (auto found = std::find(unattached.begin(), unattached.end(), id); found != unattached.end()) {
        unattached.erase(found);
        if (mapped != reinterpret_cast<void*>(-1)) {
            shmctl(id, IPC_RMID, nullptr);
        }
    }
    errno = saved;
    return mapped;
}
