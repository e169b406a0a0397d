#pragma once
// Errors no handler catches: shown in a plain error box, then the program ends. Every event the
// layer raises goes through runHandler.

#include <QString>

#include <functional>

namespace forms {

using FatalHandler = std::function<void(const QString& message)>;
using EndHandler = std::function<void(int status)>;

// How the program ends. The window hands its own in (tests record instead of ending); an empty
// member is the system's: the error box and then the end with status 1, the end at once.
struct Endings {
    FatalHandler fatal = {};
    EndHandler end = {};
};

// Puts endings in force for as long as it lives; while several live, the newest one wins. The
// window holds one for its whole life.
class EndingsInForce {
public:
    explicit EndingsInForce(Endings endings);
    ~EndingsInForce();
    EndingsInForce(const EndingsInForce&) = delete;
    EndingsInForce& operator=(const EndingsInForce&) = delete;

    const Endings& endings() const { return m_endings; }

private:
    Endings m_endings;
};

// Runs an event handler; an exception escaping it is reported and ends the program.
void runHandler(const std::function<void()>& handler);

// Shows the error box and ends the program (status 1). When the fatal handler in force returns,
// so does fatalError.
void fatalError(const QString& message);

// Ends the program at once: no Unload, no destruction of controls. When the end handler in force
// returns, so does endNow.
void endNow(int status);

} // namespace forms
