#include "tests/support/unprivileged.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

#include <cstdio>

namespace mervane::testing {

namespace {

constexpr const char* NobodyId = "65534";

QString currentTestFilter() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return QStringLiteral("%1.%2").arg(QString::fromUtf8(test->test_suite_name()),
                                       QString::fromUtf8(test->name()));
}

} // namespace

std::optional<int> rerunUnprivileged() {
#if defined(Q_OS_UNIX)
    if (::geteuid() != 0)
        return std::nullopt;
#else
    // Windows has no root that permission bits fail to bind.
    return std::nullopt;
#endif

    // The build tree may lie under a folder nobody cannot enter (root's home), so the child runs
    // from a copy in a folder of its own.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("unprivileged-test"));
    if (!QFile::copy(QStringLiteral("/proc/self/exe"), copy))
        return -1;
    const auto readExec = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QFile::setPermissions(copy, readExec);
    QFile::setPermissions(dir.path(), readExec);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=%1").arg(QLatin1StringView(NobodyId)),
                 QStringLiteral("--regid=%1").arg(QLatin1StringView(NobodyId)),
                 QStringLiteral("--clear-groups"), copy,
                 QStringLiteral("--gtest_filter=%1").arg(currentTestFilter())});
    if (!child.waitForFinished(120'000) || child.exitStatus() != QProcess::NormalExit)
        return -1;
    const QByteArray output = child.readAll();
    std::fwrite(output.constData(), 1, size_t(output.size()), stdout);
    // A filter that selects nothing passes too; only a test that really ran counts.
    if (child.exitCode() == 0 && !output.contains("[  PASSED  ] 1 test."))
        return -1;
    return child.exitCode();
}

} // namespace mervane::testing
