#include "forms/lazyicon.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <map>

namespace forms {

namespace {

class LazyIconEngine : public QIconEngine {
public:
    LazyIconEngine(QList<std::pair<QString, QSize>> files, QList<QSize> offered)
        : m_files(std::move(files)), m_offered(std::move(offered)) {
        if (m_offered.isEmpty())
            for (const auto& file : m_files)
                m_offered.append(file.second);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        if (QIcon* icon = fileFor(rect.size() * scale))
            icon->paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QIcon* icon = fileFor(size);
        return icon ? icon->pixmap(size, 1.0, mode, state) : QPixmap();
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QIcon* icon = fileFor(size * scale);
        return icon ? icon->pixmap(size, scale, mode, state) : QPixmap();
    }
    // Known from the sizes alone: the file's size, brought down within the one asked for.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int index = bestFile(size);
        if (index < 0)
            return {};
        const QSize held = m_files[index].second;
        return held.width() <= size.width() && held.height() <= size.height()
                   ? held
                   : held.scaled(size, Qt::KeepAspectRatio);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (mode == QIcon::Normal && state == QIcon::Off)
            return m_offered;
        return {};
    }
    bool isNull() override { return m_files.isEmpty(); }
    QString key() const override { return QStringLiteral("forms.lazy"); }
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

private:
    // The file an icon built with addFile takes for a size: the smallest that covers it, or
    // failing that the largest.
    int bestFile(const QSize& size) const {
        const qint64 wanted = qint64(size.width()) * size.height();
        int best = -1;
        qint64 bestArea = 0;
        for (int i = 0; i < m_files.size(); ++i) {
            const QSize held = m_files[i].second;
            const qint64 area = qint64(held.width()) * held.height();
            // Of two that both cover the size the smaller, else the larger.
            const bool better = best < 0 || (std::min(area, bestArea) >= wanted ? area < bestArea
                                                                                : area > bestArea);
            if (better) {
                best = i;
                bestArea = area;
            }
        }
        return best;
    }

    // That file read once, as an icon of its one pixmap; null if it cannot be read.
    QIcon* fileFor(const QSize& size) {
        const int index = bestFile(size);
        if (index < 0)
            return nullptr;
        auto found = m_read.find(index);
        if (found == m_read.end()) {
            // The format named by the file's suffix, so that no image plugin is loaded to be
            // asked whether it knows the file.
            const QString& path = m_files[index].first;
            QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
            reader.setAutoDetectImageFormat(false);
            QIcon icon;
            if (const QImage image = reader.read(); !image.isNull())
                icon.addPixmap(QPixmap::fromImage(image));
            found = m_read.emplace(index, icon).first;
        }
        return found->second.isNull() ? nullptr : &found->second;
    }

    QList<std::pair<QString, QSize>> m_files;
    QList<QSize> m_offered;
    std::map<int, QIcon> m_read;
};

} // namespace

QIcon lazyIcon(const QList<std::pair<QString, QSize>>& files, const QList<QSize>& offered) {
    return QIcon(new LazyIconEngine(files, offered));
}

} // namespace forms
