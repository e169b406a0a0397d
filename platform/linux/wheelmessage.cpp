/*
 * Builds the message record a WH_GETMESSAGE hook procedure reads from a Qt wheel event, and tells
 * which events stand for a message at all. The Linux hook filter asks isWheelMessage first and
 * calls wheelMessage only on a yes. Both work from the event alone and keep nothing between calls.
 */
#include "platform/linux/wheelmessage.h"

#include "engine/numeric.h"

#include <QWheelEvent>

namespace platform {

namespace {

std::uint32_t keyState(const QWheelEvent& event) {
    const Qt::MouseButtons buttons = event.buttons();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    std::uint32_t state = 0;
    if (buttons & Qt::LeftButton)
        state |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        state |= MK_RBUTTON;
    if (modifiers & Qt::ShiftModifier)
        state |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        state |= MK_CONTROL;
    if (buttons & Qt::MiddleButton)
        state |= MK_MBUTTON;
    if (buttons & Qt::XButton1)
        state |= MK_XBUTTON1;
    if (buttons & Qt::XButton2)
        state |= MK_XBUTTON2;
    return state;
}

} // namespace

Msg wheelMessage(const QWheelEvent& event) {
    const QPoint angle = event.angleDelta();
    // Any vertical turn wins: an angle of (120, -120) gives WM_MOUSEWHEEL with -120, and the
    // sideways part is dropped.
    const bool horizontal = angle.y() == 0 && angle.x() != 0;
    const std::int32_t amount = mervane::saturate16(horizontal ? angle.x() : angle.y());

    Msg msg;
    msg.message = horizontal ? WM_MOUSEHWHEEL : WM_MOUSEWHEEL;
    // Going through 16 unsigned bits stops a negative amount from sign-extending: -120 is stored
    // as 0xFF88, which wheelAmount reads back as -120.
    msg.wParam = (WParam{static_cast<std::uint16_t>(amount)} << 16) | keyState(event);
    msg.time = static_cast<std::uint32_t>(event.timestamp());
    const QPointF global = event.globalPosition();
    msg.pt.x = qRound(global.x());
    msg.pt.y = qRound(global.y());
    return msg;
}

bool isWheelMessage(const QWheelEvent& event) {
    const Qt::ScrollPhase phase = event.phase();
    const bool marker = phase == Qt::ScrollBegin || phase == Qt::ScrollEnd;
    // A begin or end marker that does carry a turn still counts.
    return !(marker && event.angleDelta().isNull());
}

} // namespace platform
