// Linux stand-in for the shell's open: the desktop's handler for the address.

#include "platform/shell.h"

#include "codepage/cp1252.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

ShellExecuteFn systemShellExecute() {
    return [](Handle, const char*, const char* file, const char*, const char*, int) -> Handle {
        // Above 32 is the shell's success; 31 its "nothing is associated with this file".
        const bool opened = file && QDesktopServices::openUrl(QUrl(mervane::cp1252::decode(file)));
        return opened ? 33 : 31;
    };
}

} // namespace platform
