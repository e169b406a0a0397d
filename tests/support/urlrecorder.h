#pragma once
// Stands in for the desktop's opener of web addresses while it lives: every http or https address
// that QDesktopServices is asked to open is recorded instead.

#include <QList>
#include <QObject>
#include <QUrl>

namespace mervane::testing {

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder();
    ~UrlRecorder() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace mervane::testing
