#pragma once
// The top-level window as the window's rules expect it: outer size and position in twips, state,
// and the Load, Resize and Unload events.
//
// Outer size = client size + a fixed nominal frame (FrameWidth x FrameHeight twips), so that the
// layout is the same under any window manager's decorations. Setting the state, width or height
// raises Resize synchronously when the size or state really changes; the nested run finishes
// before the setter returns. An assignment that changes nothing raises nothing. A resize that the
// window system reports later for a size already reported is not reported again, and a window
// manager that keeps refusing a size cannot drive Resize into an endless loop.

#include "control.h"

#include <QIcon>
#include <QSizeF>

#include <functional>
#include <memory>

namespace forms {

enum class WindowState { Normal, Minimized, Maximized };

inline constexpr float FrameWidth = 120;  // 4 px each side at 96 dpi
inline constexpr float FrameHeight = 390; // title bar and borders, 26 px at 96 dpi

class Form : public Container {
public:
    Form();
    ~Form() override;

    QWidget* client() const override;
    QWidget* window() const; // the top-level Qt widget

    void setCaption(const QString& caption);
    void setIcon(const QIcon& icon);

    float width() const;
    float height() const;
    void setWidth(float twips);
    void setHeight(float twips);
    float left() const;
    float top() const;
    void setLeft(float twips);
    void setTop(float twips);
    WindowState windowState() const;
    void setWindowState(WindowState state);

    // Screen size in twips; tests may fix it.
    float screenWidth() const;
    float screenHeight() const;
    void setScreenSizeOverride(QSizeF twips); // an empty size goes back to the real screen

    void refresh(); // immediate repaint

    // Raises Load, then shows the window (at the state and size Load left).
    void loadAndShow();
    // Runs Unload (as the close button, Alt+F4 or the window manager's close does) and hides the
    // window; returns false when Unload set Cancel.
    bool unload();

    std::function<void()> load;
    std::function<void()> resize;
    std::function<void(qint16& Cancel)> unloadEvent;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The running program's folder (no trailing separator) and file name without its extension.
QString appPath();
QString exeName();

} // namespace forms
