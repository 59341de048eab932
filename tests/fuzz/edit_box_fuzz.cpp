// Keys and characters typed into the configuration dialog, one keystroke
// per byte: editing keys, Tab and Shift+Tab between the controls, Space on
// buttons and check boxes, Enter and Esc, clicks into the two edit boxes,
// and every character from 32 to 255. Each input starts on empty boxes with
// the focus in the hours box.
//
// The dialog is made once and runs its own modal loop on a thread of its
// own; the fuzzer's thread hands it one input at a time and waits until the
// dialog has taken every keystroke and painted what changed. The two never
// run at once, so the window system stays single-threaded.
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "src/resources/resources.h"
#include "win16/host/headless/headless.h"
#include "win16/user/testing.h"
#include "win16/windows.h"

namespace {

constexpr int16_t HoursBox = 1002;
constexpr int16_t MinutesBox = 1003;
constexpr int16_t CheckBoxes[] = {1011, 1004, 1010, 1008, 1005};
// Between bursts of keys; clicks far enough apart to make no double click.
constexpr uint32_t KeystrokeMs = 10;
constexpr uint32_t ClickGapMs = 600;

struct Keystroke {
    uint16_t vk;
    char ch;
    uint8_t modifiers;
};

// Bytes 0 to 29; 30 and 31 click into the hours and the minutes box at the
// next byte's distance from its left edge.
constexpr Keystroke Keys[] = {
    {VK_BACK, '\b', 0},           {VK_DELETE, 0, 0},
    {VK_HOME, 0, 0},              {VK_END, 0, 0},
    {VK_LEFT, 0, 0},              {VK_RIGHT, 0, 0},
    {VK_TAB, '\t', 0},            {VK_TAB, '\t', host::ModShift},
    {VK_RETURN, '\r', 0},         {VK_ESCAPE, 0x1B, 0},
    {VK_SPACE, ' ', 0},           {VK_UP, 0, 0},
    {VK_DOWN, 0, 0},              {VK_INSERT, 0, 0},
    {VK_LEFT, 0, host::ModShift}, {VK_RIGHT, 0, host::ModShift},
    {VK_HOME, 0, host::ModShift}, {VK_END, 0, host::ModShift},
    {VK_DELETE, 0, host::ModShift}, {VK_BACK, '\b', host::ModCtrl},
    {VK_F10, 0, 0},               {VK_F4, 0, host::ModAlt},
    {'A', 1, host::ModCtrl},      {'X', 'x', host::ModAlt},
    {VK_NUMPAD0 + 7, '7', 0},     {VK_ADD, '+', 0},
    {VK_SUBTRACT, '-', 0},        {VK_PRIOR, 0, 0},
    {VK_NEXT, 0, 0},              {VK_SHIFT, 0, host::ModShift},
};
constexpr uint8_t ClickHours = 30;
constexpr uint8_t ClickMinutes = 31;
static_assert(sizeof Keys / sizeof Keys[0] == ClickHours);

// The hand-over between the fuzzer's thread and the dialog's. Never freed:
// the dialog's thread waits on it until the process ends.
struct Turn {
    std::mutex lock;
    std::condition_variable changed;
    const uint8_t* data = nullptr;
    size_t size = 0;
    uint64_t given = 0;  // inputs handed over
    uint64_t done = 0;   // inputs the dialog has finished with
};
Turn& turn = *new Turn;

HWND dialog;

void Fail(const char* why) {
    std::fprintf(stderr, "edit box fuzz: %s\n", why);
    std::abort();
}

BOOL FuzzDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        dialog = window;
        return TRUE;
    }
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        // Read as the configuration dialog reads the boxes on OK; the dialog stays.
        char text[16];
        GetDlgItemText(window, HoursBox, text, sizeof text);
        GetDlgItemText(window, MinutesBox, text, sizeof text);
        return TRUE;
    }
    return FALSE;
}

class TypingHost : public host::HeadlessHost {
public:
    bool WaitEvent(host::Event* event, uint32_t deadlineMs) override {
        const bool polling = deadlineMs != UINT32_MAX && static_cast<int32_t>(deadlineMs - Now()) <= 0;
        // Asked to sleep with nothing left to deliver: the dialog has done
        // all it was given.
        while (!polling && ScriptedEvents() == 0) NextInput();
        return HeadlessHost::WaitEvent(event, deadlineMs);
    }

private:
    void NextInput() {
        const uint8_t* data;
        size_t size;
        {
            std::unique_lock<std::mutex> hold(turn.lock);
            turn.done = taken_;
            turn.changed.notify_all();
            turn.changed.wait(hold, [this] { return turn.given > taken_; });
            taken_ = turn.given;
            data = turn.data;
            size = turn.size;
        }
        Flushed().clear();
        Messages().clear();
        Reset();
        Script(data, size);
    }

    // Back to empty boxes, no ticks and the focus in the hours box, touching
    // only what the last input changed so that little needs painting again.
    static void Reset() {
        for (int16_t id : CheckBoxes) {
            if (SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0)) SendDlgItemMessage(dialog, id, BM_SETCHECK, 0, 0);
        }
        for (int16_t id : {HoursBox, MinutesBox}) {
            if (SendDlgItemMessage(dialog, id, WM_GETTEXTLENGTH, 0, 0)) SetDlgItemText(dialog, id, "");
        }
        const HWND hours = GetDlgItem(dialog, HoursBox);
        if (GetFocus() != hours) SetFocus(hours);
    }

    // Keys that leave the focus where it is come in one burst, as from a
    // fast typist, and are painted once at its end; a key or click that may
    // move the focus comes on its own, after the burst before it is painted,
    // since USER sends each key to the control focused when it arrives.
    void Script(const uint8_t* data, size_t size) {
        uint32_t at = Now() + ClickGapMs;
        for (size_t i = 0; i < size; ++i) {
            const uint8_t byte = data[i];
            const bool click = byte == ClickHours || byte == ClickMinutes;
            const bool alone = click || (byte < ClickHours && Keys[byte].vk == VK_TAB);
            if (alone) at += KeystrokeMs;
            if (click) {
                RECT box;
                GetWindowRect(GetDlgItem(dialog, byte == ClickHours ? HoursBox : MinutesBox), &box);
                const int offset = i + 1 < size ? data[++i] % (box.right - box.left) : 0;
                Click(at, box.left + offset, (box.top + box.bottom) / 2);
                at += ClickGapMs;
            } else if (byte < ClickHours) {
                Key(at, Keys[byte].vk, Keys[byte].ch, Keys[byte].modifiers);
            } else {
                // A character: the key of a letter or digit, some other key for the rest.
                uint16_t vk = 0xBA;
                if (byte >= 'a' && byte <= 'z') vk = static_cast<uint16_t>(byte - 'a' + 'A');
                if ((byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')) vk = byte;
                Key(at, vk, static_cast<char>(byte), byte >= 'A' && byte <= 'Z' ? host::ModShift : 0);
            }
            if (alone) at += KeystrokeMs;
        }
    }

    uint64_t taken_ = 0;
};

void RunDialog() {
    ResetWindowSystem();
    host::Install(new TypingHost);
    RegisterProgramResources();
    DialogBox(HINSTANCE(), "AppConfigEng", HWND(), FuzzDialogProc);
    Fail("the configuration dialog ended or could not be made");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::thread* dialogThread = new std::thread(RunDialog);
    (void)dialogThread;
    std::unique_lock<std::mutex> hold(turn.lock);
    turn.data = data;
    turn.size = size;
    const uint64_t mine = ++turn.given;
    turn.changed.notify_all();
    turn.changed.wait(hold, [mine] { return turn.done >= mine; });
    return 0;
}
