#pragma once
// A Qt wheel event as the wheel message a thread hook would be shown for it.

#include "platform/types.h"

class QWheelEvent;

namespace platform {

// Vertical turns (and an event that turns neither way) become WM_MOUSEWHEEL, horizontal-only
// ones WM_MOUSEHWHEEL, as the system sends them: high word the amount clamped to 16 bits, low
// word the MK_ button and key state; pt the cursor on the screen.
Msg wheelMessage(const QWheelEvent& event);

// Scroll-gesture begin and end markers carry no turn at all; the system sends no message for them.
bool isWheelMessage(const QWheelEvent& event);

} // namespace platform
