/*
 * Routes both web schemes to the recorder's open slot, looked up by name; the handlers are
 * process-wide, so a later recorder replaces an earlier one.
 */
#include "tests/support/urlrecorder.h"

#include <QDesktopServices>

namespace mervane::testing {

UrlRecorder::UrlRecorder() {
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
}

UrlRecorder::~UrlRecorder() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

} // namespace mervane::testing
