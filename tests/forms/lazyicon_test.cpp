#include "forms/lazyicon.h"
#include "tests/support/qtprinters.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class LazyIcon : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
        int i = 0;
        for (const int size : {16, 32, 48}) {
            QImage image(size, size, QImage::Format_ARGB32);
            image.fill(colours[i++]);
            const QString path = folder.filePath(QStringLiteral("icon-%1.png").arg(size));
            ASSERT_TRUE(image.save(path));
            files.append({path, QSize(size, size)});
        }
    }
    QTemporaryDir folder;
    QList<std::pair<QString, QSize>> files;
};

// It lists its sizes without reading a file: files gone before the first pixmap leave the
// sizes known and the pixmaps empty.
TEST_F(LazyIcon, ReadsNothingUntilAPixmapIsAskedFor) {
    const QIcon icon = forms::lazyIcon(files);
    ASSERT_TRUE(folder.remove());
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    EXPECT_TRUE(icon.pixmap(32).isNull());
}

// Once read, it gives the very pixmaps an icon built with addFile gives, at every size asked.
TEST_F(LazyIcon, GivesWhatAddFileGives) {
    const QIcon lazy = forms::lazyIcon(files);
    QIcon eager;
    for (const auto& [path, size] : files)
        eager.addFile(path, size);
    for (const int size : {16, 24, 32, 48, 64}) {
        EXPECT_EQ(lazy.pixmap(size).toImage(), eager.pixmap(size).toImage()) << size;
        EXPECT_EQ(lazy.actualSize(QSize(size, size)), eager.actualSize(QSize(size, size))) << size;
    }
    EXPECT_EQ(lazy.availableSizes(), eager.availableSizes());
    EXPECT_TRUE(forms::lazyIcon({}).isNull());
}

// It lists only the sizes it offers, and a pixmap reads the one file of its size: with the other
// files gone, the size offered still draws and the others are empty.
TEST_F(LazyIcon, ReadsOnlyTheFileOfTheSizeAskedFor) {
    const QIcon lazy = forms::lazyIcon(files, {QSize(32, 32)});
    QIcon eager;
    for (const auto& [path, size] : files)
        eager.addFile(path, size);
    const QImage expected = eager.pixmap(32).toImage();
    EXPECT_EQ(lazy.availableSizes(), (QList<QSize>{{32, 32}}));
    ASSERT_TRUE(QFile::remove(files[0].first));
    ASSERT_TRUE(QFile::remove(files[2].first));
    EXPECT_EQ(lazy.pixmap(32).toImage(), expected);
    EXPECT_EQ(lazy.pixmap(24).toImage(), eager.pixmap(24).toImage());
    EXPECT_TRUE(lazy.pixmap(16).isNull());
    EXPECT_TRUE(lazy.pixmap(48).isNull());
}

} // namespace
