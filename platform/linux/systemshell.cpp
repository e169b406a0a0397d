// Linux stand-in for the shell's open: the desktop's handler for the address.

#include "shell.h"

#include <QDesktopServices>
#include <QStringDecoder>
#include <QUrl>

namespace platform {

namespace {

QString fromAnsi(const char* text) {
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        return QString::fromLatin1(text);
    return decoder.decode(QByteArrayView(text));
}

} // namespace

ShellExecuteFn systemShellExecute() {
    return [](Handle, const char*, const char* file, const char*, const char*, int) -> Handle {
        // Above 32 is the shell's success; 31 its "nothing is associated with this file".
        const bool opened = file && QDesktopServices::openUrl(QUrl(fromAnsi(file)));
        return opened ? 33 : 31;
    };
}

} // namespace platform
