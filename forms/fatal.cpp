/*
 * Runs event handlers and ends the program when an exception escapes one. Each living
 * EndingsInForce has its address on one shared list, and fatalError and endNow look only at the
 * newest entry. Where that entry's member is empty they use the system's ending, not an older
 * scope's.
 */
#include "forms/fatal.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>
#include <vector>

namespace forms {

namespace {

// The endings in force, newest last.
std::vector<const EndingsInForce*>& inForce() {
    static std::vector<const EndingsInForce*> scopes;
    return scopes;
}

const Endings* current() {
    return inForce().empty() ? nullptr : &inForce().back()->endings();
}

// Nothing else runs after this: streams are flushed by hand because _Exit skips atexit.
[[noreturn]] void exitAtOnce(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace

void runHandler(const std::function<void()>& handler) {
    // An event without a handler is an empty function, and calling that would throw
    // std::bad_function_call.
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

EndingsInForce::EndingsInForce(Endings endings) : m_endings(std::move(endings)) {
    inForce().push_back(this);
}

EndingsInForce::~EndingsInForce() {
    // Removed by address rather than popped, so scopes may end in any order without dropping
    // another's entry.
    std::erase(inForce(), this);
}

void fatalError(const QString& message) {
    if (const Endings* endings = current(); endings && endings->fatal) {
        endings->fatal(message);
        return;
    }
    QMessageBox::critical(nullptr, QGuiApplication::applicationDisplayName(),
                          QStringLiteral("Erreur d'exécution : ") + message);
    exitAtOnce(1);
}

void endNow(int status) {
    if (const Endings* endings = current(); endings && endings->end) {
        endings->end(status);
        return;
    }
    exitAtOnce(status);
}

} // namespace forms
