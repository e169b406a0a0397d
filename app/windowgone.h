#pragma once
// The window destroyed from outside (xdotool windowclose, a client's XDestroyWindow): the
// program would go on with no window. It is treated like a close with nobody to ask.

#include <QAbstractNativeEventFilter>
#include <QtGlobal>

#include <functional>

namespace mervane::app {

// Calls onGone, from the event loop, once the X window with the given id has been destroyed.
class WindowGoneWatch : public QAbstractNativeEventFilter {
public:
    WindowGoneWatch(quintptr windowId, std::function<void()> onGone);
    ~WindowGoneWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    quintptr m_windowId;
    std::function<void()> m_onGone;
    bool m_gone = false;
};

} // namespace mervane::app
