#include "forms/form.h"

#include "forms/classiclook.h"
#include "forms/fatal.h"
#include "forms/formwidget.h"
#include "forms/itemlayer.h"
#include "forms/resizetracker.h"
#include "forms/twips.h"
#ifdef MERVANE_X11_FRAME
#include "forms/x11frame.h"
#endif

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace forms {

namespace {

Qt::WindowStates toQt(WindowState state) {
    switch (state) {
    case WindowState::Minimized:
        return Qt::WindowMinimized;
    case WindowState::Maximized:
        return Qt::WindowMaximized;
    case WindowState::Normal:
        break;
    }
    return Qt::WindowNoState;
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
    FormWidget* widget = new FormWidget;

    // What the program last set, in twips; empty until it sets it.
    std::optional<float> width;
    std::optional<float> height;
    std::optional<float> left;
    std::optional<float> top;
    QSizeF screenOverride;

    int applying = 0; // our own calls into Qt: the setter reports once Qt returns
    ResizeTracker tracker{monotonicMilliseconds,
                          QSize(toPixels(FrameWidth, dpi()), toPixels(FrameHeight, dpi()))};
    // The state the program set while the window was hidden, given to Qt as the window shows.
    // Qt would create the platform window at once for it, and the window system would answer
    // each state asked for after the window shows, long after the program moved on: a
    // maximize asked for and undone at load would come back as a maximize of the shown window.
    std::optional<WindowState> hiddenState;

    bool unloaded = false;

#ifdef MERVANE_X11_FRAME
    std::unique_ptr<X11FrameWatcher> x11Frame;
#endif

    explicit Impl(Form& owner) : form(owner) {}

    double dpi() const {
        return logicalDpi(widget);
    }
    WindowState state() const {
        return hiddenState ? *hiddenState : fromQt(widget->windowState());
    }

    // The frame's total width and height in twips: the window system's once it is known.
    QSizeF frame() const {
        const std::optional<QMargins> known = tracker.frame();
        if (!known)
            return {FrameWidth, FrameHeight};
        return {toTwips(known->left() + known->right(), dpi()),
                toTwips(known->top() + known->bottom(), dpi())};
    }

    int clientPixels(float outer, double frame) const {
        return std::max(1, toPixels(outer - frame, dpi()));
    }

    QSize wantedSize() const {
        const QSizeF f = frame();
        return {width ? clientPixels(*width, f.width()) : widget->width(),
                height ? clientPixels(*height, f.height()) : widget->height()};
    }

    // Sends the size the program set to Qt, unless it has it already or the window system has
    // just refused it.
    void applySize() {
        if (state() != WindowState::Normal)
            return; // kept for the return to the normal state
        const QSize wanted = wantedSize();
        if (wanted == widget->size() || tracker.isRefused(wanted, widget->size()))
            return;
        if (widget->isVisible())
            tracker.requested(wanted, widget->size());
        ++applying;
        widget->resize(wanted);
        --applying;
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

    // Raises Resize when the size, the frame or the state differs from what was last reported.
    void report() {
        if (tracker.needsReport(widget->size(), state()))
            runHandler(form.resize);
    }

    QRect workArea() const {
        const QScreen* screen = widget->screen();
        return screen != nullptr ? screen->availableGeometry() : QRect();
    }

    void resized(bool spontaneous) {
        if (applying > 0)
            return;
        if (!spontaneous) {
            forgetOverriddenSize();
            report();
            return;
        }
        // Each size the widget takes from the window system is answered once: Qt may hand the
        // widget a later size than the one the window saw first, and a size the widget never
        // took must not count as put back.
        switch (tracker.answered(widget->size(), wantedSize(), state())) {
        case ResizeTracker::Answer::Leftover:
            applySize();
            applyPosition();
            return;
        case ResizeTracker::Answer::Overtaken:
            return; // a later answer brings the size last asked for
        case ResizeTracker::Answer::Report:
            break;
        }
        forgetOverriddenSize();
        checkFrame();
        report();
    }

    // The player or the window manager gave the window a size the program did not ask for: a
    // later assignment of only the width (or only the height) must not bring back the other
    // side as the program last set it.
    void forgetOverriddenSize() {
        const QSizeF f = frame();
        if (width && clientPixels(*width, f.width()) != widget->width())
            width.reset();
        if (height && clientPixels(*height, f.height()) != widget->height())
            height.reset();
    }

    // The window manager's frame, read once the window is shown and again whenever the window
    // system moves the window or the window manager changes it (another theme or window
    // manager). The outer sizes the program set hold whatever the frame: the first frame known
    // replaces the nominal one, and each change of frame, the client area follows. A window
    // manager that thins the frame of a window it is about to maximize (openbox) thus changes
    // nothing the program set, only what the window system is asked for.
    void checkFrame() {
        if (applying > 0 || !framedByWindowSystem() || state() != WindowState::Normal)
            return; // a maximized window may lose its borders for the moment
        QWindow* window = widget->windowHandle();
        if (window == nullptr || !window->isExposed())
            return;
        if (!tracker.frameReported(frameAround(window)))
            return;
        applySize();
        applyPosition();
        report();
    }

    QMargins frameAround(QWindow* window) {
#ifdef MERVANE_X11_FRAME
        if (!x11Frame)
            x11Frame = X11FrameWatcher::watch(window, [this] { checkFrame(); });
        if (x11Frame && x11Frame->frame())
            return *x11Frame->frame();
#endif
        return window->frameMargins();
    }

    void moved(bool spontaneous) {
        if (!spontaneous || applying > 0)
            return;
        // The window system's leftovers move the window to where it was maximized, too.
        if (tracker.isLeftoverPosition(widget->frameGeometry().topLeft()))
            applyPosition();
        checkFrame();
    }

    void stateChanged() {
        if (applying > 0)
            return;
        report();
    }

    void setState(WindowState wanted) {
        const WindowState from = state();
        if (wanted == from)
            return;
        if (!widget->isVisible()) {
            hiddenState = wanted;
            if (wanted == WindowState::Normal)
                applySize();
            report();
            return;
        }
        const QSize restored = widget->normalGeometry().size();
        ++applying;
        widget->setWindowState(toQt(wanted));
        --applying;
        if (from == WindowState::Maximized && wanted == WindowState::Normal && widget->isVisible())
            tracker.unmaximized(workArea(), restored);
        if (wanted == WindowState::Normal)
            applySize();
        report();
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
Form::Form()
    : d([this] {
          useClassicLook();
          return std::make_unique<Impl>(*this);
      }()) {
    ItemLayer::of(d->widget); // before any interface is made for the window
    d->widget->resized = [this](bool spontaneous) {
        d->resized(spontaneous);
    };
    d->widget->moved = [this](bool spontaneous) {
        d->moved(spontaneous);
    };
    d->widget->stateChanged = [this] {
        d->stateChanged();
    };
    d->widget->exposed = [this] {
        d->checkFrame();
    };
    d->widget->aboutToShow = [this] {
        d->aboutToShow();
    };
    d->widget->closing = [this] {
        return d->unload();
    };
    // Ending the event loop some other way than by closing the window still unloads it.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, d->widget, [this] { d->unload(); });
}

Form::~Form() {
#ifdef MERVANE_X11_FRAME
    d->x11Frame.reset();
#endif
    delete d->widget;
}

QWidget* Form::client() const {
    return d->widget;
}
QWidget* Form::window() const {
    return d->widget;
}

quintptr Form::hWnd() const {
    return static_cast<quintptr>(d->widget->winId());
}

void Form::setCaption(const QString& caption) {
    d->widget->setWindowTitle(caption);
}
void Form::setIcon(const QIcon& icon) {
    d->widget->setWindowIcon(icon);
}

// The value set, as long as the window really has the size it rounds to.
float Form::width() const {
    const int real = d->widget->width();
    const double frame = d->frame().width();
    if (d->width && d->clientPixels(*d->width, frame) == real)
        return *d->width;
    return static_cast<float>(toTwips(real, d->dpi()) + frame);
}

float Form::height() const {
    const int real = d->widget->height();
    const double frame = d->frame().height();
    if (d->height && d->clientPixels(*d->height, frame) == real)
        return *d->height;
    return static_cast<float>(toTwips(real, d->dpi()) + frame);
}

void Form::setWidth(float twips) {
    d->width = twips;
    d->applySize();
    d->report();
}

void Form::setHeight(float twips) {
    d->height = twips;
    d->applySize();
    d->report();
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

void Form::close() {
    d->widget->close();
}

bool Form::unload() {
    if (!d->unload())
        return false;
    d->widget->hide();
    return true;
}

} // namespace forms
