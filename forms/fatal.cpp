#include "fatal.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace forms {

namespace {

FatalHandler& fatalHandler() {
    static FatalHandler handler;
    return handler;
}

EndHandler& endHandler() {
    static EndHandler handler;
    return handler;
}

// Nothing else runs after this: streams are flushed by hand because _Exit skips atexit.
[[noreturn]] void exitAtOnce(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace

void runHandler(const std::function<void()>& handler) {
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::exception& error) {
        fatalError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        fatalError(QStringLiteral("exception inconnue"));
    }
}

void fatalError(const QString& message) {
    if (const FatalHandler& handler = fatalHandler()) {
        handler(message);
        return;
    }
    QMessageBox::critical(nullptr, QGuiApplication::applicationDisplayName(),
                          QStringLiteral("Erreur d'exécution : ") + message);
    exitAtOnce(1);
}

void setFatalHandler(FatalHandler handler) {
    fatalHandler() = std::move(handler);
}

void endNow(int status) {
    if (const EndHandler& handler = endHandler()) {
        handler(status);
        return;
    }
    exitAtOnce(status);
}

void setEndHandler(EndHandler handler) {
    endHandler() = std::move(handler);
}

} // namespace forms
