#pragma once
// WheelCtl: the invisible control that turns a call from the wheel hook into an event of the
// window. WheelDcl calls WheelMoved by name; the window answers WheelRotate.

#include "forms/usercontrol.h"
#include "platform/hooks.h"

#include <QtGlobal>

#include <functional>

class WheelCtl : public forms::UserControl {
    Q_OBJECT

    // Raised by the framework when it destroys the control: removes the hook once more, which
    // fails harmlessly after unHook.
    void UserControl_Terminate();

public:
    explicit WheelCtl(forms::Container& parent);
    ~WheelCtl() override;

    // The hook functions the control and WheelDcl call; members left empty are the system's.
    void useHooks(platform::HookApi hooks);
    const platform::HookApi& hooks() const { return m_hooks; }

    Q_INVOKABLE void unHook();
    // Raises WheelRotate with the same four variables, so the handler's writes reach the caller.
    Q_INVOKABLE void WheelMoved(qint32& Delta, qint32& Shift, qint32& x, qint32& y);

    std::function<void(qint32& Delta, qint32& Shift, qint32& x, qint32& y)> WheelRotate;

private:
    platform::HookApi m_hooks = platform::systemHookApi();
};
