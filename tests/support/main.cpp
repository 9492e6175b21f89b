// Test entry point: a QApplication on the offscreen platform, so window tests need no display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/angka.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvantar"));
    // What windows keep between runs (the main window's size and place) goes to a folder of this
    // run, never to the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir pengaturan;
    for (QSettings::Format f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, pengaturan.path());
    // Tests about something else read and compare amounts as "1,234.50"; a test about the number
    // style sets the style it is about (tests/support/gaya_uji.h).
    selvantar::angka::aturGaya(selvantar::angka::GayaAngka::Inggris);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
