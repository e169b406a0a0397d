#pragma once
// The frame that an X11 window manager reports around a top-level window (_NET_FRAME_EXTENTS),
// read when the watch starts and again as soon as the window manager changes it. Qt reads the
// property only at the window's next ConfigureNotify, which a window manager may send before it
// updates the property (openbox does on a theme change): the frame would be read one change late.

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QWindow;

namespace forms {

class X11FrameWatcher : public QAbstractNativeEventFilter {
public:
    // Null when the application does not run on X11.
    static std::unique_ptr<X11FrameWatcher> watch(QWindow* window, std::function<void()> changed);
    ~X11FrameWatcher() override;

    // In the window's logical pixels; empty while no window manager has set the property.
    std::optional<QMargins> frame() const { return m_frame; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    X11FrameWatcher(QWindow* window, std::function<void()> changed);
    void read();

    QPointer<QWindow> m_window; // Qt may recreate the form's window: then nothing is read
    std::function<void()> m_changed;
    unsigned m_atom = 0;
    std::optional<QMargins> m_frame;
};

} // namespace forms
