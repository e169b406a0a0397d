// Linux stand-in for the thread message hook. The program's thread retrieves its messages inside
// Qt, so the hook becomes an application-wide event filter that shows the hook procedure each
// wheel event as the wheel message the system would have retrieved for it.

#include "platform/hooks.h"
#include "platform/linux/wheelmessage.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QWheelEvent>
#include <QWidget>

#include <map>
#include <memory>

#include <unistd.h>

namespace platform {

namespace {

// One wheel event reaches the application filter several times: first at the window, then at
// the widget under the cursor and, while widgets ignore it, at each parent in turn (Qt resends
// one copy of the event up the chain). Only the first widget delivery stands for the message.
// Events sent by the program itself never travel up the chain, so each of them is a message.
class HookFilter : public QObject {
public:
    explicit HookFilter(HookProc proc) : m_proc(proc) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel)
            present(watched, static_cast<QWheelEvent*>(event));
        return false;
    }

private:
    void present(QObject* watched, QWheelEvent* event) {
        if (!watched->isWidgetType())
            return; // the window's turn; its widget delivery follows
        auto* widget = static_cast<QWidget*>(watched);
        if (event == m_chainEvent && widget == m_chainNext) {
            m_chainNext = widget->parentWidget();
            return;
        }
        // A window-system event starts its way up the chain here.
        m_chainEvent = event->spontaneous() ? event : nullptr;
        m_chainNext = m_chainEvent ? widget->parentWidget() : nullptr;
        if (!isWheelMessage(*event))
            return;
        Msg msg = wheelMessage(*event);
        m_proc(HC_ACTION, PM_REMOVE, reinterpret_cast<LParam>(&msg));
    }

    HookProc m_proc;
    const QEvent* m_chainEvent = nullptr; // compared, never dereferenced
    QPointer<QWidget> m_chainNext;
};

std::map<Handle, std::unique_ptr<HookFilter>>& installed() {
    static std::map<Handle, std::unique_ptr<HookFilter>> filters;
    return filters;
}

std::uint32_t currentThreadId() {
    return static_cast<std::uint32_t>(gettid());
}

bool onApplicationThread() {
    return qApp && QThread::currentThread() == qApp->thread();
}

Handle setHook(int kind, HookProc proc, Handle /*module*/, std::uint32_t threadId) {
    // Only what the program asks for exists here: a message hook on its own UI thread.
    if (kind != WH_GETMESSAGE || !proc || threadId != currentThreadId() || !onApplicationThread())
        return 0;
    static Handle lastHandle = 0;
    const Handle handle = ++lastHandle;
    auto filter = std::make_unique<HookFilter>(proc);
    qApp->installEventFilter(filter.get());
    installed().emplace(handle, std::move(filter));
    return handle;
}

int unhook(Handle hook) {
    auto found = installed().find(hook);
    if (found == installed().end())
        return 0;
    if (qApp)
        qApp->removeEventFilter(found->second.get());
    installed().erase(found);
    return 1;
}

} // namespace

HookApi systemHookApi() {
    HookApi api;
    api.getCurrentThreadId = currentThreadId;
    api.setWindowsHookEx = setHook;
    // No other hook is ever chained behind ours here.
    api.callNextHookEx = [](Handle, int, WParam, LParam) -> LResult {
        return 0;
    };
    api.unhookWindowsHookEx = unhook;
    return api;
}

} // namespace platform
