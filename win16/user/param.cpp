/*
 * Swaps pointers for 32-bit numbers through one shared ring of 256 slots, where the number's low
 * eight bits choose the slot and the stored number shows whether it has been reused since.
 */
#include "win16/user/param.h"

#include <array>

namespace user {

namespace {

struct Ticket {
    const void* pointer = nullptr;
    LPARAM number = 0;
};

struct Tickets {
    std::array<Ticket, 256> slots{};
    uint32_t next = 0;
};

Tickets& tickets() {
    static Tickets t;
    return t;
}

}  // namespace

LPARAM PointerParam(const void* pointer) {
    if (!pointer) return 0;
    Tickets& t = tickets();
    // Counts from 1 to 0x7FFFFFFF and then starts at 1 again, so zero stays free for null.
    t.next = t.next >= 0x7FFFFFFF ? 1 : t.next + 1;
    LPARAM number = static_cast<LPARAM>(t.next);
    t.slots[t.next & 0xFF] = Ticket{pointer, number};
    return number;
}

void* ParamPointer(LPARAM param) {
    if (param <= 0) return nullptr;
    const Ticket& ticket = tickets().slots[static_cast<uint32_t>(param) & 0xFF];
    return ticket.number == param ? const_cast<void*>(ticket.pointer) : nullptr;
}

}  // namespace user
