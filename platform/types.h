#pragma once
// The message-hook and shell vocabulary the wheel support speaks, declared here from what the
// program uses. No Qt: the Windows build of this folder compiles without it.

#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
#define MERVANE_SYSCALL __stdcall
#else
#define MERVANE_SYSCALL
#endif

namespace platform {

// A hook or window handle: pointer-sized, so that a 64-bit system handle survives the round trip.
using Handle = std::intptr_t;
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

using HookProc = LResult(MERVANE_SYSCALL*)(int code, WParam wParam, LParam lParam);

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The message record a WH_GETMESSAGE hook is shown, laid out as the system passes it.
struct Msg {
    void* hwnd = nullptr;
    std::uint32_t message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
    std::uint32_t time = 0;
    Point pt;
    std::uint32_t privateData = 0;
};

inline constexpr int WH_GETMESSAGE = 3;
inline constexpr int HC_ACTION = 0;
inline constexpr WParam PM_NOREMOVE = 0;
inline constexpr WParam PM_REMOVE = 1;

inline constexpr std::uint32_t WM_MOUSEWHEEL = 0x020A;
inline constexpr std::uint32_t WM_MOUSEHWHEEL = 0x020E;

// Button and key state in the low word of a wheel message's wParam.
inline constexpr std::uint32_t MK_LBUTTON = 0x0001;
inline constexpr std::uint32_t MK_RBUTTON = 0x0002;
inline constexpr std::uint32_t MK_SHIFT = 0x0004;
inline constexpr std::uint32_t MK_CONTROL = 0x0008;
inline constexpr std::uint32_t MK_MBUTTON = 0x0010;
inline constexpr std::uint32_t MK_XBUTTON1 = 0x0020;
inline constexpr std::uint32_t MK_XBUTTON2 = 0x0040;

inline constexpr int SW_SHOWNORMAL = 1;

// The signed wheel amount in the high word of a wheel message's wParam.
constexpr std::int16_t wheelAmount(WParam wParam) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((wParam >> 16) & 0xFFFF));
}

} // namespace platform
