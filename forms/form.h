#pragma once
// The top-level window as the window's handlers expect it: outer size and position in twips, state,
// and the Load, Resize and Unload events.
//
// Width, height, left and top are the window's outer geometry, the window manager's frame
// included: the frame as the window system reports it once the window is shown (on Windows as
// soon as the native window is made, before it shows), and until then a nominal frame
// (FrameWidth x FrameHeight twips), which the real one replaces as soon as it is known. Without
// a window manager there is no frame. Offscreen the nominal frame stays, so that the layout is
// the same on every machine that tests it. Setting the state, width or height raises Resize
// synchronously when the size or state really changes; the nested run finishes before the
// setter returns. An assignment that changes nothing raises nothing. A resize that the window
// system reports later for a size already reported is not reported again, and a window manager
// that keeps refusing a size cannot drive Resize into an endless loop. A change of frame after
// the show is a size the program did not ask for: it raises Resize.

#include "forms/control.h"
#include "forms/resizetracker.h"

#include <QHash>
#include <QIcon>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace forms {

class X11FrameWatcher;

inline constexpr float FrameWidth = 120;  // nominal: 4 px each side at 96 dpi
inline constexpr float FrameHeight = 390; // nominal: title bar and borders, 26 px at 96 dpi

// The window is its top-level widget; window() and client() are the form itself.
class Form : public QWidget, public Container {
public:
    Form();
    ~Form() override;

    QWidget* client() const override { return const_cast<Form*>(this); }
    // The window's native handle (the system's hWnd), for calls that want an owner window.
    quintptr hWnd() const;

    void setCaption(const QString& caption);
    void setIcon(const QIcon& icon);

    float width() const;
    float height() const;
    void setWidth(float twips);
    void setHeight(float twips);
    float left() const;
    float top() const;
    void setLeft(float twips) { place(m_left, twips); }
    void setTop(float twips) { place(m_top, twips); }
    WindowState windowState() const;
    void setWindowState(WindowState state);

    // Screen size in twips; tests may fix it.
    float screenWidth() const;
    float screenHeight() const;
    void setScreenSizeOverride(QSizeF twips); // an empty size goes back to the real screen

    void refresh(); // immediate repaint

    // The family drawn for each family the design names, chosen once for the window (fonts.h).
    QHash<QString, QString>& fontFamilies() { return m_fontFamilies; }

    // Raises Load, then shows the window (at the state and size Load left).
    void loadAndShow();
    // Runs Unload (as the close button, Alt+F4 or the window manager's close does) and hides the
    // window; returns false when Unload set Cancel.
    bool unload();

    std::function<void()> load;
    std::function<void()> resize;
    std::function<void(qint16& Cancel)> unloadEvent;

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    double dpi() const;
    ResizeTracker::Window now() const;
    void carryOut(const ResizeTracker::Commands& commands);
    void place(std::optional<float>& side, float twips);
    void applyPosition();
    std::optional<QMargins> frameNow();
    void frameBeforeShow();
    void frameSeen();
    bool raiseUnload(); // false when Unload set Cancel
    QSizeF screenTwips() const;

    std::optional<float> m_left; // what the program last set, in twips
    std::optional<float> m_top;
    QSizeF m_screenOverride;
    int m_applying = 0; // our own calls into Qt: the window system's answers come later
    ResizeTracker m_tracker;
    // The state the program set while the window was hidden, given to Qt as the window shows.
    // Qt would create the platform window at once for it, and the window system would answer
    // each state asked for after the window shows, long after the program moved on: a
    // maximize asked for and undone at load would come back as a maximize of the shown window.
    std::optional<WindowState> m_hiddenState;
    bool m_sizeAwaitsState = false; // a size the window system gave before the state it comes with
    bool m_unloaded = false;
    QHash<QString, QString> m_fontFamilies;
    QWindow* m_watched = nullptr; // the window whose exposure is seen
    // Under X11 only; shared, so that builds without X11 need nothing of the watcher's.
    std::shared_ptr<X11FrameWatcher> m_x11Frame;
};

// The running program's folder (no trailing separator) and file name without its extension.
QString appPath();
QString exeName();

} // namespace forms
