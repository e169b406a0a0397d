/*
 * Keeps one window's frame margins current: the constructor interns the property's atom and reads
 * the property once, then an application-wide event filter reads it again at each change notice
 * for that window. The callback runs only from the filter, and only when the margins differ, so
 * the first value has to be fetched with frame().
 */
#include "forms/x11frame.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>

namespace forms {

namespace {

xcb_connection_t* connection() {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

} // namespace

std::unique_ptr<X11FrameWatcher> X11FrameWatcher::watch(QWindow* window,
                                                        std::function<void()> changed) {
    // The constructor uses the connection unchecked, so this test must come first.
    if (window == nullptr || connection() == nullptr)
        return nullptr;
    return std::unique_ptr<X11FrameWatcher>(new X11FrameWatcher(window, std::move(changed)));
}

X11FrameWatcher::X11FrameWatcher(QWindow* window, std::function<void()> changed)
    : m_window(window), m_changed(std::move(changed)) {
    xcb_connection_t* c = connection();
    static constexpr char name[] = "_NET_FRAME_EXTENTS";
    // The 0 (only_if_exists) creates a missing atom, so a window manager that starts later uses
    // the same one. A failed reply leaves m_atom at 0, which turns off both read() and the filter.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, sizeof name - 1, name);
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr)) {
        m_atom = reply->atom;
        std::free(reply);
    }
    read();
    qApp->installNativeEventFilter(this);
}

X11FrameWatcher::~X11FrameWatcher() {
    qApp->removeNativeEventFilter(this);
}

void X11FrameWatcher::read() {
    xcb_connection_t* c = connection();
    if (c == nullptr || m_atom == 0 || m_window == nullptr)
        return;
    const auto id = static_cast<xcb_window_t>(m_window->winId());
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, id, m_atom, XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    // No reply: the last known frame stays.
    if (reply == nullptr)
        return;
    // Four 32-bit values make 16 bytes; an absent or differently shaped property clears the frame.
    if (reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        // left, right, top, bottom in device pixels
        const auto* e = static_cast<const quint32*>(xcb_get_property_value(reply));
        const qreal ratio = m_window->devicePixelRatio();
        const auto logical = [ratio](quint32 v) {
            return static_cast<int>(std::lround(v / ratio));
        };
        // QMargins takes left, top, right, bottom, hence the index order: 4, 4, 60, 8 at ratio 2
        // gives (2, 30, 2, 4).
        m_frame = QMargins(logical(e[0]), logical(e[2]), logical(e[1]), logical(e[3]));
    } else {
        m_frame.reset();
    }
    std::free(reply);
}

bool X11FrameWatcher::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || m_atom == 0 || m_window == nullptr)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by a client, so it is masked off.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    if (notify->atom != m_atom || notify->window != static_cast<xcb_window_t>(m_window->winId()))
        return false;
    const std::optional<QMargins> before = m_frame;
    read();
    if (m_frame != before && m_changed)
        m_changed();
    return false; // Qt reads it too
}

} // namespace forms
