#include "engine/atomicfile.h"
#include "engine/filefault.h"

#include <QBuffer>

#include <cerrno>
#include <utility>

namespace mervane {

FileWrite replaceFileAtomically(const QString& path,
                                const std::function<bool(QIODevice&)>& writeBody) {
    // The content is small (30 lines): it is put together first, so that the platform's part
    // writes it, syncs it and puts it in place in a few calls whose every result it checks.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    errno = 0;
    if (!writeBody(buffer))
        return {false, errno};
    buffer.close();
    return replaceFileContent(path, bytes);
}

namespace {

FileFault& fileFault() {
    static FileFault fault;
    return fault;
}

} // namespace

void setFileFaultForTesting(FileFault fault) {
    fileFault() = std::move(fault);
}

int injectedFault(FileStep step) {
    const FileFault& fault = fileFault();
    return fault ? fault(step) : 0;
}

bool isTemporaryNameOf(const QString& fileName, const QString& temporaryName) {
    constexpr qsizetype RandomPart = 6;
    if (temporaryName.size() != fileName.size() + 1 + RandomPart ||
        !temporaryName.startsWith(fileName) || temporaryName.at(fileName.size()) != u'.')
        return false;
    for (qsizetype i = fileName.size() + 1; i < temporaryName.size(); ++i) {
        const char16_t c = temporaryName.at(i).unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

} // namespace mervane
