#pragma once
// Starting with no graphical display: Qt would abort (status 134) with advice to reinstall. The
// program says in one line what is missing and how to run it, and ends with status 1; with a
// display named that cannot be opened, the line gives Qt's reason instead.

namespace mervane::app {

// Watches Qt's messages from construction until release(): a fatal one (the platform could not
// be opened) prints the program's own line and ends the program; the others are held back and
// passed on at release, so a start that works prints what it always printed.
class DisplayWatch {
public:
    DisplayWatch();
    ~DisplayWatch();
    void release();

    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;

private:
    bool m_watching = true;
};

} // namespace mervane::app
