#include "window/messageline.h"

#include <cstdio>

namespace mervane::window {

// In the locale's encoding, as the terminal or the log reading it expects.
void writeMessageLine(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace mervane::window
