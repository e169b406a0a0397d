#include "form.h"

#include "classiclook.h"
#include "fatal.h"
#include "formwidget.h"
#include "itemlayer.h"
#include "sizerequests.h"
#include "twips.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <optional>
#include <vector>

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

} // namespace

// How long after the program un-maximizes the window the window system's leftovers may arrive.
constexpr int StaleGrace = 750; // ms

struct Form::Impl {
    Form& form;
    FormWidget* widget = new FormWidget;

    // What the program last set, in twips; empty until it sets it.
    std::optional<float> width;
    std::optional<float> height;
    std::optional<float> left;
    std::optional<float> top;
    QSizeF screenOverride;

    bool reported = false;
    QSize reportedSize;
    WindowState reportedState = WindowState::Normal;

    int applying = 0; // our own calls into Qt: the setter reports once Qt returns
    SizeRequests requests;
    SizeRequests::Answer lastAnswer = SizeRequests::Answer::Unrequested;

    // After the program turns a maximized window back into a normal one, the window system may
    // still deliver the maximized geometry (and the geometry it restores) that it had queued.
    std::vector<QSize> staleSizes;
    // Window managers also pass through partly maximized geometries (one side restored first)
    // on the way back; for a short while after the program un-maximizes, any other size than
    // the program's own is such a leftover. The deadline keeps a window manager that insists on
    // its size from being fought for ever.
    QDeadlineTimer staleUntil;
    bool staleAnswer = false; // the answer being delivered is one of those
    // The answer being delivered, by whichever of the QWindow and the widget saw it first.
    std::optional<QSize> seenByWindow;
    std::optional<QSize> seenByWidget;

    // The state the program set while the window was hidden, given to Qt as the window shows.
    // Qt would create the platform window at once for it, and the window system would answer
    // each state asked for after the window shows, long after the program moved on: a
    // maximize asked for and undone at load would come back as a maximize of the shown window.
    std::optional<WindowState> hiddenState;

    bool unloaded = false;

    explicit Impl(Form& owner) : form(owner) {}

    double dpi() const { return logicalDpi(widget); }
    WindowState state() const { return hiddenState ? *hiddenState : fromQt(widget->windowState()); }

    int clientPixels(float outer, float frame) const {
        return std::max(1, toPixels(outer - frame, dpi()));
    }

    QSize wantedSize() const {
        return {width ? clientPixels(*width, FrameWidth) : widget->width(),
                height ? clientPixels(*height, FrameHeight) : widget->height()};
    }

    // Sends the size the program set to Qt, unless it has it already or the window system has
    // just refused it.
    void applySize() {
        if (state() != WindowState::Normal)
            return; // kept for the return to the normal state
        const QSize wanted = wantedSize();
        if (wanted == widget->size() || requests.isRefused(wanted, widget->size()))
            return;
        if (widget->isVisible())
            requests.requested(wanted, widget->size());
        ++applying;
        widget->resize(wanted);
        --applying;
    }

    void applyPosition() {
        const double d = dpi();
        const QPoint wanted(left ? toPixels(*left, d) : widget->x(),
                            top ? toPixels(*top, d) : widget->y());
        if (wanted != widget->pos())
            widget->move(wanted);
    }

    // Raises Resize when the size or the state differs from what was last reported.
    void report() {
        const QSize size = widget->size();
        const WindowState current = state();
        if (reported && size == reportedSize && current == reportedState)
            return;
        reported = true;
        reportedSize = size;
        reportedState = current;
        runHandler(form.resize);
    }

    // Tells apart what the window system answered. Qt delivers one answer to the QWindow and
    // to the widget, in either order, or to the QWindow alone when the widget has that size
    // already; each answer is counted once.
    void classify(QSize answered) {
        const bool leftover =
            std::find(staleSizes.begin(), staleSizes.end(), answered) != staleSizes.end() ||
            (!staleUntil.hasExpired() && answered != wantedSize());
        staleAnswer = state() == WindowState::Normal && leftover;
        if (staleAnswer)
            return; // resized() puts the program's size back
        lastAnswer = requests.answered(answered);
        // The window system has caught up: a request of ours or the player's own resize.
        if (lastAnswer != SizeRequests::Answer::Superseded)
            staleSizes.clear();
    }
    void windowSystemResized(QSize answered) {
        if (seenByWidget == answered) {
            seenByWidget.reset();
            return;
        }
        classify(answered);
        seenByWindow = answered;
    }

    // The client size of a maximized window: the screen's work area less the decorations.
    QSize maximizedSize() const {
        const QScreen* screen = widget->screen();
        if (screen == nullptr)
            return {};
        const QSize decorations = widget->frameGeometry().size() - widget->size();
        return screen->availableGeometry().size() - decorations;
    }

    void resized(bool spontaneous) {
        if (applying > 0)
            return;
        if (!spontaneous) {
            forgetOverriddenSize();
            report();
            return;
        }
        if (seenByWindow == widget->size()) {
            seenByWindow.reset();
        } else {
            classify(widget->size());
            seenByWidget = widget->size();
        }
        if (staleAnswer) {
            applySize();
            applyPosition();
            return;
        }
        if (lastAnswer == SizeRequests::Answer::Superseded)
            return; // a later answer brings the size last asked for
        forgetOverriddenSize();
        report();
    }

    // The player or the window manager gave the window a size the program did not ask for: a
    // later assignment of only the width (or only the height) must not bring back the other
    // side as the program last set it.
    void forgetOverriddenSize() {
        if (width && clientPixels(*width, FrameWidth) != widget->width())
            width.reset();
        if (height && clientPixels(*height, FrameHeight) != widget->height())
            height.reset();
    }

    // The stale geometry moves the window too; the move arrives after the resize.
    void moved(bool spontaneous) {
        if (spontaneous && applying == 0 && staleAnswer)
            applyPosition();
    }

    void stateChanged() {
        if (applying == 0)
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
        const QSize maximized = from == WindowState::Maximized ? maximizedSize() : QSize();
        const QSize restored = widget->normalGeometry().size();
        ++applying;
        widget->setWindowState(toQt(wanted));
        --applying;
        if (from == WindowState::Maximized && wanted == WindowState::Normal &&
            widget->isVisible()) {
            for (const QSize size : {maximized, restored}) {
                if (size.isValid() &&
                    std::find(staleSizes.begin(), staleSizes.end(), size) == staleSizes.end())
                    staleSizes.push_back(size);
            }
            staleUntil.setRemainingTime(StaleGrace);
        }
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
    d->widget->windowSystemResized = [this](QSize size) {
        d->windowSystemResized(size);
    };
    d->widget->resized = [this](bool spontaneous) {
        d->resized(spontaneous);
    };
    d->widget->moved = [this](bool spontaneous) {
        d->moved(spontaneous);
    };
    d->widget->stateChanged = [this] {
        d->stateChanged();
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
    delete d->widget;
}

QWidget* Form::client() const {
    return d->widget;
}
QWidget* Form::window() const {
    return d->widget;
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
    if (d->width && d->clientPixels(*d->width, FrameWidth) == real)
        return *d->width;
    return static_cast<float>(toTwips(real, d->dpi()) + FrameWidth);
}

float Form::height() const {
    const int real = d->widget->height();
    if (d->height && d->clientPixels(*d->height, FrameHeight) == real)
        return *d->height;
    return static_cast<float>(toTwips(real, d->dpi()) + FrameHeight);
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

bool Form::unload() {
    if (!d->unload())
        return false;
    d->widget->hide();
    return true;
}

} // namespace forms
