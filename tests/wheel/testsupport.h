#pragma once
// Shared by the wheel tests: wheel events as the program receives them (from tests/support), and a
// guard that puts the system's hook and shell functions back after a test replaced some of them.

#include "hooks.h"
#include "shell.h"
#include "wheelevents.h"

#include <QApplication>

#include <utility>

namespace wheeltest {

using mervane::testing::sendWheel;
using mervane::testing::wheelAt;

class ApiGuard {
public:
    explicit ApiGuard(platform::HookApi hooks = {})
        : m_hooks(platform::setHookApi(std::move(hooks))),
          m_shell(platform::setShellExecute(platform::systemShellExecute())) {}
    ~ApiGuard() {
        platform::setHookApi(std::move(m_hooks));
        platform::setShellExecute(std::move(m_shell));
    }
    ApiGuard(const ApiGuard&) = delete;
    ApiGuard& operator=(const ApiGuard&) = delete;

private:
    platform::HookApi m_hooks;
    platform::ShellExecuteFn m_shell;
};

} // namespace wheeltest
