#include "app/windowgone.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdint>

namespace mervane::app {

namespace {

// The X protocol's DestroyNotify event as it arrives (32 bytes, of which these come first).
struct DestroyNotify {
    std::uint8_t responseType;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
};
constexpr std::uint8_t DestroyNotifyCode = 17;

} // namespace

WindowGoneWatch::WindowGoneWatch(quintptr windowId, std::function<void()> onGone)
    : m_windowId(windowId), m_onGone(std::move(onGone)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowGoneWatch::~WindowGoneWatch() {
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowGoneWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (m_gone || eventType != "xcb_generic_event_t" || message == nullptr)
        return false;
    const auto* event = static_cast<const DestroyNotify*>(message);
    // The top bit marks an event sent by another client.
    if ((event->responseType & 0x7f) != DestroyNotifyCode || event->window != m_windowId)
        return false;
    m_gone = true;
    // Not from inside the native event handling: unloading hides the window and flushes X.
    QTimer::singleShot(0, QCoreApplication::instance(), m_onGone);
    return false;
}

} // namespace mervane::app
