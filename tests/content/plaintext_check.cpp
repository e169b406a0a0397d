// content_plaintext_check FILE...: exit status 1 when an accepted title of the shipped content
// stands in plain text in one of the files, 2 when a file cannot be read.
#include "content/content.h"
#include "tests/content/plaintextscan.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace mervane;
    const QStringList titles =
        content::titlesToHide(BuildAnswers(content::answerStore(), content::storeKeys()));
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot read\n", argv[i]);
            return 2;
        }
        const QByteArray bytes = file.readAll();
        const QStringList found = content::plainTitlesIn(bytes, titles);
        for (const QString& entry : found)
            std::fprintf(stderr, "%s: title in plain text: %s\n", argv[i], qPrintable(entry));
        if (!found.isEmpty())
            status = 1;
        else
            std::printf("%s: none of %lld titles in %lld bytes\n", argv[i],
                        static_cast<long long>(titles.size()),
                        static_cast<long long>(bytes.size()));
    }
    return status;
}
