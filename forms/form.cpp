#include "forms/form.h"

#include "forms/accessible.h"
#include "forms/classiclook.h"
#include "forms/fatal.h"
#include "forms/resizetracker.h"
#include "forms/twips.h"
#ifdef MERVANE_X11_FRAME
#include "forms/x11frame.h"
#endif

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace forms {

namespace {

Qt::WindowStates toQt(WindowState state) {
    if (state == WindowState::Minimized)
        return Qt::WindowMinimized;
    return state == WindowState::Maximized ? Qt::WindowMaximized : Qt::WindowNoState;
}

WindowState fromQt(Qt::WindowStates states) {
    if (states & Qt::WindowMinimized)
        return WindowState::Minimized;
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return WindowState::Maximized;
    return WindowState::Normal;
}

// Platforms whose windows have no real frame, or a fake one: the nominal frame stands, so that
// the layout is the same on every test machine.
bool framedByWindowSystem() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Whether the window system has given the shown window another state than the one Qt has told:
// Qt for Windows delivers a maximize, a minimize or a restore as the new size first and the new
// state right behind it. Elsewhere Qt learns both at once.
bool stateComesNext(const QWidget& window, WindowState told) {
#ifdef Q_OS_WIN
    if (!window.isVisible() || window.internalWinId() == 0)
        return false;
    const auto hwnd = reinterpret_cast<HWND>(window.internalWinId());
    const WindowState system = IsIconic(hwnd)   ? WindowState::Minimized
                               : IsZoomed(hwnd) ? WindowState::Maximized
                                                : WindowState::Normal;
    return system != told;
#else
    (void)window;
    (void)told;
    return false;
#endif
}

// Windows names a window's frame from its style: the native window has it as soon as it is made,
// before it shows. X11 window managers tell theirs only once the window is mapped.
bool frameKnownBeforeShow() {
    return QGuiApplication::platformName() == QLatin1String("windows");
}

qint64 monotonicMilliseconds() {
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

} // namespace

// The classic look comes first, so that the window and every control are built with the
// application font they keep.
QWidget* classicLookFirst() {
    useClassicLook();
    return nullptr;
}

Form::Form()
    : QWidget(classicLookFirst()),
      m_tracker(monotonicMilliseconds, logicalDpi(this), QSizeF(FrameWidth, FrameHeight)) {
    makeAccessibleContainer(*this);
    // Ending the event loop some other way than by closing the window still unloads it.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { raiseUnload(); });
}

Form::~Form() = default;

double Form::dpi() const {
    return logicalDpi(this);
}

WindowState Form::windowState() const {
    return m_hiddenState ? *m_hiddenState : fromQt(QWidget::windowState());
}

ResizeTracker::Window Form::now() const {
    return {size(), windowState(), isVisible()};
}

void Form::carryOut(const ResizeTracker::Commands& commands) {
    if (commands.askSize) {
        ++m_applying;
        QWidget::resize(*commands.askSize);
        --m_applying;
    }
    if (commands.askPosition)
        applyPosition();
    if (commands.raiseResize)
        runHandler(resize);
}

// Every position the program sets is asked of the window system, even one Qt believes the window
// has already: a window manager places a window that never asked for a position wherever it
// likes. Once the frame is known, the client area is placed inside it, so that Qt's idea of where
// the client area is stays right and each later size request carries it; before, the frame's
// corner is asked for.
void Form::applyPosition() {
    if (!m_left && !m_top)
        return;
    const double d = dpi();
    const QPoint wanted(m_left ? toPixels(*m_left, d) : x(), m_top ? toPixels(*m_top, d) : y());
    QWindow* window = windowHandle();
    const std::optional<QMargins> known = m_tracker.frame();
    if (!isVisible() || window == nullptr)
        move(wanted);
    else if (known)
        window->setPosition(wanted + QPoint(known->left(), known->top()));
    else
        window->setFramePosition(wanted);
}

// The window manager's frame as the window system has it now; none where there is no real one,
// or before the window is exposed where the window manager names it only then.
std::optional<QMargins> Form::frameNow() {
    QWindow* window = windowHandle();
    if (!framedByWindowSystem() || window == nullptr ||
        (!window->isExposed() && !frameKnownBeforeShow()))
        return std::nullopt;
#ifdef MERVANE_X11_FRAME
    if (!m_x11Frame)
        m_x11Frame = X11FrameWatcher::watch(window, [this] { frameSeen(); });
    if (m_x11Frame && m_x11Frame->frame())
        return *m_x11Frame->frame();
#endif
    return window->frameMargins();
}

// Where the window system names the frame before the window shows, it is taken then: the window
// shows at once at the outer size the program set, instead of taking the size the nominal frame
// gave and changing it under the player's eyes, with a second Resize, when it is exposed.
void Form::frameBeforeShow() {
    if (!frameKnownBeforeShow() || m_tracker.frame())
        return;
    winId(); // makes the native window, still hidden
    carryOut(m_tracker.frameKnown(now(), frameNow()));
}

void Form::frameSeen() {
    if (m_applying == 0)
        carryOut(m_tracker.frameSeen(now(), frameNow()));
}

// The window's exposure is seen on the QWindow, before the widget paints.
bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show) {
        QWindow* window = windowHandle();
        if (window != m_watched) {
            if (m_watched != nullptr)
                m_watched->removeEventFilter(this);
            m_watched = window;
            if (window != nullptr)
                window->installEventFilter(this);
        }
    }
    return QWidget::event(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    // Qt marks the window exposed before it delivers the event.
    if (watched == m_watched && event->type() == QEvent::Expose)
        frameSeen();
    return QWidget::eventFilter(watched, event);
}

// The state the program set while the window was hidden is given to Qt as the window shows
// (already reported when the program set it).
void Form::setVisible(bool visible) {
    if (visible && !isVisible())
        frameBeforeShow();
    if (visible && !isVisible() && m_hiddenState) {
        const Qt::WindowStates wanted = toQt(*m_hiddenState);
        m_hiddenState.reset();
        if (fromQt(QWidget::windowState()) != fromQt(wanted)) {
            ++m_applying;
            QWidget::setWindowState(wanted);
            --m_applying;
        }
    }
    QWidget::setVisible(visible);
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool spontaneous = event->spontaneous();
    if (m_applying != 0)
        return;
    // A size that comes before its state waits for it: Resize is raised once, with both.
    if (spontaneous && stateComesNext(*this, fromQt(QWidget::windowState()))) {
        m_sizeAwaitsState = true;
        return;
    }
    carryOut(m_tracker.resized(now(), spontaneous, spontaneous ? frameNow() : std::nullopt));
}

void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (event->spontaneous() && m_applying == 0)
        carryOut(m_tracker.moved(frameGeometry().topLeft(), now(), frameNow()));
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const bool sizeAwaits = std::exchange(m_sizeAwaitsState, false);
    if (m_applying != 0)
        return;
    if (sizeAwaits)
        carryOut(m_tracker.resized(now(), true, frameNow()));
    else
        carryOut(m_tracker.stateChanged(now()));
}

void Form::closeEvent(QCloseEvent* event) {
    event->setAccepted(raiseUnload());
}

bool Form::raiseUnload() {
    if (m_unloaded)
        return true;
    qint16 cancel = 0;
    runHandler([&] {
        if (unloadEvent)
            unloadEvent(cancel);
    });
    if (cancel != 0)
        return false;
    m_unloaded = true;
    return true;
}

quintptr Form::hWnd() const {
    return static_cast<quintptr>(winId());
}

void Form::setCaption(const QString& caption) {
    setWindowTitle(caption);
}
void Form::setIcon(const QIcon& icon) {
    setWindowIcon(icon);
}

float Form::width() const {
    return m_tracker.outerWidth(QWidget::width());
}

float Form::height() const {
    return m_tracker.outerHeight(QWidget::height());
}

void Form::setWidth(float twips) {
    carryOut(m_tracker.setWidth(twips, now()));
}

void Form::setHeight(float twips) {
    carryOut(m_tracker.setHeight(twips, now()));
}

// The value set, as long as the window really is where it rounds to.
float Form::left() const {
    if (m_left && toPixels(*m_left, dpi()) == x())
        return *m_left;
    return static_cast<float>(toTwips(x(), dpi()));
}

float Form::top() const {
    if (m_top && toPixels(*m_top, dpi()) == y())
        return *m_top;
    return static_cast<float>(toTwips(y(), dpi()));
}

void Form::place(std::optional<float>& side, float twips) {
    side = twips;
    applyPosition();
}

void Form::setWindowState(WindowState state) {
    const WindowState from = windowState();
    if (state == from)
        return;
    const QSize restored = normalGeometry().size();
    if (isVisible()) {
        ++m_applying;
        QWidget::setWindowState(toQt(state));
        --m_applying;
    } else {
        m_hiddenState = state;
    }
    const QScreen* screen = this->screen();
    const QRect workArea = screen != nullptr ? screen->availableGeometry() : QRect();
    carryOut(m_tracker.stateSet(from, now(), workArea, restored));
}

QSizeF Form::screenTwips() const {
    if (!m_screenOverride.isEmpty())
        return m_screenOverride;
    const QScreen* screen = this->screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    const double d = dpi();
    return {toTwips(screen->geometry().width(), d), toTwips(screen->geometry().height(), d)};
}

float Form::screenWidth() const {
    return static_cast<float>(screenTwips().width());
}
float Form::screenHeight() const {
    return static_cast<float>(screenTwips().height());
}
void Form::setScreenSizeOverride(QSizeF twips) {
    m_screenOverride = twips;
}

void Form::refresh() {
    repaint();
}

// Load's sizes are taken with the system's frame where it is known before the window shows.
void Form::loadAndShow() {
    frameBeforeShow();
    runHandler(load);
    show();
}

bool Form::unload() {
    if (!raiseUnload())
        return false;
    hide();
    return true;
}

} // namespace forms
