#include "forms/form.h"

#include "forms/classiclook.h"
#include "forms/fatal.h"
#include "forms/itemlayer.h"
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

qint64 monotonicMilliseconds() {
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

} // namespace

struct Form::Impl {
    Form& form;
    QWidget* const widget; // the form as Qt's widget

    std::optional<float> left; // what the program last set, in twips
    std::optional<float> top;
    QSizeF screenOverride;

    int applying = 0; // our own calls into Qt: the window system's answers come later
    ResizeTracker tracker{monotonicMilliseconds, dpi(), QSizeF(FrameWidth, FrameHeight)};
    // The state the program set while the window was hidden, given to Qt as the window shows.
    // Qt would create the platform window at once for it, and the window system would answer
    // each state asked for after the window shows, long after the program moved on: a
    // maximize asked for and undone at load would come back as a maximize of the shown window.
    std::optional<WindowState> hiddenState;

    bool unloaded = false;

#ifdef MERVANE_X11_FRAME
    std::unique_ptr<X11FrameWatcher> x11Frame;
#endif

    explicit Impl(Form& owner) : form(owner), widget(&owner) {}

    double dpi() const {
        return logicalDpi(widget);
    }
    WindowState state() const {
        return hiddenState ? *hiddenState : fromQt(widget->windowState());
    }
    ResizeTracker::Window now() const {
        return {widget->size(), state(), widget->isVisible()};
    }

    void carryOut(const ResizeTracker::Commands& commands) {
        if (commands.askSize) {
            ++applying;
            widget->resize(*commands.askSize);
            --applying;
        }
        if (commands.askPosition)
            applyPosition();
        if (commands.raiseResize)
            runHandler(form.resize);
    }

    // Every position the program sets is asked of the window system, even one Qt believes the
    // window has already: a window manager places a window that never asked for a position
    // wherever it likes. Once the frame is known, the client area is placed inside it, so that
    // Qt's idea of where the client area is stays right and each later size request carries
    // it; before, the frame's corner is asked for.
    void applyPosition() {
        if (!left && !top)
            return;
        const double d = dpi();
        const QPoint wanted(left ? toPixels(*left, d) : widget->x(),
                            top ? toPixels(*top, d) : widget->y());
        QWindow* window = widget->windowHandle();
        const std::optional<QMargins> known = tracker.frame();
        if (!widget->isVisible() || window == nullptr)
            widget->move(wanted);
        else if (known)
            window->setPosition(wanted + QPoint(known->left(), known->top()));
        else
            window->setFramePosition(wanted);
    }

    QRect workArea() const {
        const QScreen* screen = widget->screen();
        return screen != nullptr ? screen->availableGeometry() : QRect();
    }

    // The window manager's frame as the window system has it now; none where there is no real
    // one, or before the window is exposed.
    std::optional<QMargins> frameNow() {
        QWindow* window = widget->windowHandle();
        if (!framedByWindowSystem() || window == nullptr || !window->isExposed())
            return std::nullopt;
#ifdef MERVANE_X11_FRAME
        if (!x11Frame)
            x11Frame = X11FrameWatcher::watch(window, [this] { frameSeen(); });
        if (x11Frame && x11Frame->frame())
            return *x11Frame->frame();
#endif
        return window->frameMargins();
    }

    void resized(bool spontaneous) {
        if (applying == 0)
            carryOut(tracker.resized(now(), spontaneous, spontaneous ? frameNow() : std::nullopt));
    }

    void moved(bool spontaneous) {
        if (spontaneous && applying == 0)
            carryOut(tracker.moved(widget->frameGeometry().topLeft(), now(), frameNow()));
    }

    void frameSeen() {
        if (applying == 0)
            carryOut(tracker.frameSeen(now(), frameNow()));
    }

    void stateChanged() {
        if (applying == 0)
            carryOut(tracker.stateChanged(now()));
    }

    void setState(WindowState wanted) {
        const WindowState from = state();
        if (wanted == from)
            return;
        const QSize restored = widget->normalGeometry().size();
        if (widget->isVisible()) {
            ++applying;
            widget->setWindowState(toQt(wanted));
            --applying;
        } else {
            hiddenState = wanted;
        }
        carryOut(tracker.stateSet(from, now(), workArea(), restored));
    }

    void aboutToShow() {
        if (!hiddenState)
            return;
        const Qt::WindowStates wanted = toQt(*hiddenState);
        hiddenState.reset();
        if (fromQt(widget->windowState()) == fromQt(wanted))
            return;
        // Already reported when the program set it.
        ++applying;
        widget->setWindowState(wanted);
        --applying;
    }

    bool unload() {
        if (unloaded)
            return true;
        qint16 cancel = 0;
        runHandler([&] {
            if (form.unloadEvent)
                form.unloadEvent(cancel);
        });
        if (cancel != 0)
            return false;
        unloaded = true;
        return true;
    }

    QSizeF screenTwips() const {
        if (!screenOverride.isEmpty())
            return screenOverride;
        const QScreen* screen = widget->screen();
        if (screen == nullptr)
            screen = QGuiApplication::primaryScreen();
        if (screen == nullptr)
            return {};
        const double d = dpi();
        return {toTwips(screen->geometry().width(), d), toTwips(screen->geometry().height(), d)};
    }
};

// The classic look comes first, so that the window and every control are built with the
// application font they keep.
QWidget* classicLookFirst() {
    useClassicLook();
    return nullptr;
}

Form::Form() : QWidget(classicLookFirst()), d(std::make_unique<Impl>(*this)) {
    ItemLayer::of(this); // before any interface is made for the window
    // Ending the event loop some other way than by closing the window still unloads it.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { d->unload(); });
}

Form::~Form() {
#ifdef MERVANE_X11_FRAME
    d->x11Frame.reset();
#endif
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
        d->frameSeen();
    return QWidget::eventFilter(watched, event);
}

void Form::setVisible(bool visible) {
    if (visible && !isVisible())
        d->aboutToShow();
    QWidget::setVisible(visible);
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    d->resized(event->spontaneous());
}

void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    d->moved(event->spontaneous());
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        d->stateChanged();
}

void Form::closeEvent(QCloseEvent* event) {
    event->setAccepted(d->unload());
}

quintptr Form::hWnd() const {
    return static_cast<quintptr>(d->widget->winId());
}

void Form::setCaption(const QString& caption) {
    setWindowTitle(caption);
}
void Form::setIcon(const QIcon& icon) {
    setWindowIcon(icon);
}

float Form::width() const {
    return d->tracker.outerWidth(d->widget->width());
}

float Form::height() const {
    return d->tracker.outerHeight(d->widget->height());
}

void Form::setWidth(float twips) {
    d->carryOut(d->tracker.setWidth(twips, d->now()));
}

void Form::setHeight(float twips) {
    d->carryOut(d->tracker.setHeight(twips, d->now()));
}

float Form::left() const {
    const int real = d->widget->x();
    if (d->left && toPixels(*d->left, d->dpi()) == real)
        return *d->left;
    return static_cast<float>(toTwips(real, d->dpi()));
}

float Form::top() const {
    const int real = d->widget->y();
    if (d->top && toPixels(*d->top, d->dpi()) == real)
        return *d->top;
    return static_cast<float>(toTwips(real, d->dpi()));
}

void Form::setLeft(float twips) {
    d->left = twips;
    d->applyPosition();
}

void Form::setTop(float twips) {
    d->top = twips;
    d->applyPosition();
}

WindowState Form::windowState() const {
    return d->state();
}
void Form::setWindowState(WindowState state) {
    d->setState(state);
}

float Form::screenWidth() const {
    return static_cast<float>(d->screenTwips().width());
}
float Form::screenHeight() const {
    return static_cast<float>(d->screenTwips().height());
}
void Form::setScreenSizeOverride(QSizeF twips) {
    d->screenOverride = twips;
}

void Form::refresh() {
    d->widget->repaint();
}

void Form::loadAndShow() {
    runHandler(load);
    d->widget->show();
}

bool Form::unload() {
    if (!d->unload())
        return false;
    d->widget->hide();
    return true;
}

} // namespace forms
