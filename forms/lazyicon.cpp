#include "lazyicon.h"

#include <QIconEngine>
#include <QPainter>

#include <optional>

namespace forms {

namespace {

class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(QList<std::pair<QString, QSize>> files) : m_files(std::move(files)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return loaded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return loaded().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return loaded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (m_icon)
            return m_icon->availableSizes(mode, state);
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (const auto& file : m_files)
                sizes.append(file.second);
        return sizes;
    }
    bool isNull() override { return m_files.isEmpty(); }
    QString key() const override { return QStringLiteral("forms.lazy"); }
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

private:
    QIcon& loaded() {
        if (!m_icon) {
            QIcon icon;
            for (const auto& [path, size] : m_files)
                icon.addFile(path, size);
            m_icon = icon;
        }
        return *m_icon;
    }

    QList<std::pair<QString, QSize>> m_files;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon lazyIcon(const QList<std::pair<QString, QSize>>& files) {
    return QIcon(new LazyIconEngine(files));
}

} // namespace forms
