#pragma once
// Errors no handler catches: shown in a plain error box, then the program ends. Every event the
// layer raises goes through runHandler.

#include <QString>

#include <functional>

namespace forms {

// Runs an event handler; an exception escaping it is reported and ends the program.
void runHandler(const std::function<void()>& handler);

// Shows the error box and ends the program (status 1). Tests may replace what happens; when a
// replacement returns, so does fatalError.
void fatalError(const QString& message);
using FatalHandler = std::function<void(const QString& message)>;
void setFatalHandler(FatalHandler handler); // an empty handler restores the error box

// Ends the program at once: no Unload, no destruction of controls. Tests may replace it; when a
// replacement returns, so does endNow.
void endNow(int status);
using EndHandler = std::function<void(int status)>;
void setEndHandler(EndHandler handler);

} // namespace forms
