// Tries System V shared-memory segments as another local user would.
//   shm_attach_probe ID...   prints "attached ID" or "refused ID" for each
//   shm_attach_probe open    makes a segment anyone may attach, prints
//                            "segment ID" and holds it until killed
// It speaks to the kernel directly: the program's own shmget, linked in
// with the host, would make the open segment private.
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void* Attach(int id) { return reinterpret_cast<void*>(syscall(SYS_shmat, id, nullptr, 0)); }

bool Attached(void* address) { return address != reinterpret_cast<void*>(-1); }

int HoldOpenSegment() {
    int id = static_cast<int>(syscall(SYS_shmget, IPC_PRIVATE, 4096, IPC_CREAT | 0777));
    void* address = id >= 0 ? Attach(id) : reinterpret_cast<void*>(-1);
    if (!Attached(address)) {
        std::perror("shm_attach_probe: open segment");
        return 1;
    }
    syscall(SYS_shmctl, id, IPC_RMID, nullptr);
    std::printf("segment %d\n", id);
    std::fflush(stdout);
    for (;;) {
        pause();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "open") == 0) {
        return HoldOpenSegment();
    }
    for (int i = 1; i < argc; ++i) {
        int id = std::atoi(argv[i]);
        void* address = Attach(id);
        std::printf("%s %d\n", Attached(address) ? "attached" : "refused", id);
        if (Attached(address)) {
            syscall(SYS_shmdt, address);
        }
    }
    return 0;
}
